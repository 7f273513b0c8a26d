; The Windows installer, made by scripts/package-windows from the folder of the zip. It installs for every
; user into Program Files, with an entry in the Start menu for each program and the lite player on the desktop,
; and its uninstaller removes only what it installed: the host's data folder stays. Neither changes anything
; while a program of the suite runs from the installation folder.
; Besides installer_common.nsh's: SOURCE (the folder of the zip), FILE_LIST and FOLDER_LIST (the Delete and the
; RMDir lines of what it installs), UNINSTALLER (uninstall.exe, made from uninstall.nsi) and OUTPUT.
!include "installer_common.nsh"

OutFile "${OUTPUT}"
InstallDir "$PROGRAMFILES64\ZOVELTA KARAOKE"
InstallDirRegKey HKLM "${PRODUCT_KEY}" "InstallFolder"

!define MENU "$SMPROGRAMS\ZOVELTA KARAOKE"
!define LITE "ZOV KARAOKE Lite"

!define MUI_ABORTWARNING
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE CloseRunning
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartPlayer
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE un.CloseRunning
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro ZOV_LANGUAGES "${PRODUCT} Setup"
!insertmacro ZOV_RUNNING_CHECK ""
!insertmacro ZOV_RUNNING_CHECK "un."

Function .onInit
  SetRegView 64
  ${IfNot} ${Silent}
    !define MUI_LANGDLL_ALWAYSSHOW
    !insertmacro MUI_LANGDLL_DISPLAY
  ${EndIf}
FunctionEnd

; Through the shell, so that the player runs as the host who started the installer, not with its rights.
Function StartPlayer
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\zov_karaoke.exe"'
FunctionEnd

Section "ZOVELTA KARAOKE"
  Call CloseRunning  ; the directory page asked already; a silent run is asked here
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${SOURCE}\*"
  File "/oname=uninstall.exe" "${UNINSTALLER}"
  WriteUninstaller "$INSTDIR\${UNINSTALLER_CORE}"

  CreateDirectory "${MENU}"
  CreateShortcut "${MENU}\ZOVELTA KARAOKE.lnk" "$INSTDIR\zov_karaoke.exe"
  CreateShortcut "${MENU}\${LITE}.lnk" "$INSTDIR\zov_karaoke_lite.exe"
  ; Where the full player's About page sends the host of a weak computer.
  CreateShortcut "$DESKTOP\${LITE}.lnk" "$INSTDIR\zov_karaoke_lite.exe"
  CreateShortcut "${MENU}\ZOV Song Dodoveroz.lnk" "$INSTDIR\ZOV_Song_Dodoveroz.exe"
  CreateShortcut "${MENU}\ZOV SoundFont Dodoveroz.lnk" "$INSTDIR\ZOV_SoundFont_Dodoveroz.exe"
  CreateShortcut "${MENU}\ZOV Lyric Painter.lnk" "$INSTDIR\ZOV_Lyric_Painter.exe"
  CreateShortcut "${MENU}\Uninstall.lnk" "$INSTDIR\uninstall.exe"

  WriteRegStr HKLM "${PRODUCT_KEY}" "InstallFolder" "$INSTDIR"
  WriteRegStr HKLM "${PRODUCT_KEY}" "Language" $LANGUAGE  ; the uninstaller's, also after a silent run
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "ZOVELTA"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zov_karaoke.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0  ; in KB
SectionEnd

; The uninstaller proper. uninstall.exe, which the host starts, runs it once no program of the suite is running,
; with the language of the installation; it runs from a copy of itself in the temporary folder.
Function un.onInit
  SetRegView 64
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/LANGID=" $1
  ${If} ${Errors}
    !insertmacro MUI_UNGETLANGUAGE
  ${Else}
    StrCpy $LANGUAGE $1
  ${EndIf}
FunctionEnd

; The installed files that another program holds open, one a line, in $R8 ("" when none): a file that cannot be
; opened for writing cannot be removed either.
Function un.FindHeld
  StrCpy $R8 ""
  !macro ZOV_INSTALLED FILE
    ${If} ${FileExists} "${FILE}"
      ClearErrors
      FileOpen $0 "${FILE}" a
      ${If} ${Errors}
        StrCpy $R8 "$R8${FILE}$\r$\n"
      ${Else}
        FileClose $0
      ${EndIf}
    ${EndIf}
  !macroend
  !include "${FILE_LIST}"
  !macroundef ZOV_INSTALLED
FunctionEnd

; Deletes the file on the stack, waiting up to 5 s for the program that runs from it to end; the run stops with
; code 3, the rest left in place, when it does not.
Function un.DeleteOnceEnded
  Exch $1
  Push $0
  StrCpy $0 0
  ${Do}
    ClearErrors
    Delete "$1"
    ${IfNot} ${Errors}
      ${Break}
    ${EndIf}
    IntOp $0 $0 + 1
    ${If} $0 >= 50
      MessageBox MB_OK|MB_ICONSTOP "$(ZOV_NOT_REMOVED)" /SD IDOK
      SetErrorLevel 3
      Abort
    ${EndIf}
    Sleep 100
  ${Loop}
  Pop $0
  Pop $1
FunctionEnd

Section "Uninstall"
  Call un.CloseRunning  ; the confirm page asked already; a silent run is asked here
  SetShellVarContext all
  ; Nothing is removed while a file of the installation is held: clicked, the host is asked to close what holds it.
  ${Do}
    Call un.FindHeld
    ${If} $R8 == ""
      ${Break}
    ${EndIf}
    ${If} ${Silent}
      SetErrorLevel 2
      Abort
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ZOV_FILES_HELD)$\r$\n$\r$\n$R8" IDRETRY retry
    SetErrorLevel 2
    Abort
    retry:
  ${Loop}
  ; Only the files of the installation: a host's songs, settings and catalogue live in the data folder. Where one
  ; cannot be removed all the same, the entries, the registry keys and both uninstallers stay, so that it can be
  ; run again.
  ClearErrors
  !macro ZOV_INSTALLED FILE
    Delete "${FILE}"
  !macroend
  !include "${FILE_LIST}"
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "$(ZOV_NOT_REMOVED)" /SD IDOK
    SetErrorLevel 3
    Abort
  ${EndIf}
  ; uninstall.exe, and the first start of the uninstaller proper, which started this copy, may not have ended yet.
  Push "$INSTDIR\uninstall.exe"
  Call un.DeleteOnceEnded
  Push "$INSTDIR\${UNINSTALLER_CORE}"
  Call un.DeleteOnceEnded
  RMDir /r "${MENU}"
  Delete "$DESKTOP\${LITE}.lnk"
  !include "${FOLDER_LIST}"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "${PRODUCT_KEY}"
SectionEnd
