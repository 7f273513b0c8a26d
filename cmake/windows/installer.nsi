; The Windows installer, made by scripts/package-windows from the folder of the zip. It installs for every
; user into Program Files, with an entry in the Start menu for each program and the lite player on the desktop,
; and its uninstaller removes only what it installed: the host's data folder stays. Neither changes anything
; while a program of the suite runs from the installation folder.
; Besides installer_common.nsh's: SOURCE (the folder of the zip), FILE_LIST and FOLDER_LIST (the Delete and the
; RMDir lines of what it installs), UNINSTALLER (uninstall.exe, made from uninstall.nsi), OUTPUT, and CORE_OUTPUT or
; CORE (below).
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
!define MUI_PAGE_CUSTOMFUNCTION_SHOW FitSidePicture
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE un.CloseRunning
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The uninstaller proper that WriteUninstaller writes would carry the installer's version information, and the
; task list would name it Setup while it uninstalls. So it is made by a first run of this script, given CORE_OUTPUT,
; that describes itself as the uninstaller and copies out the uninstaller that it makes; the second run, given CORE,
; makes the installer and puts that copy in place of its own.
!ifdef CORE_OUTPUT
  !insertmacro ZOV_LANGUAGES "${PRODUCT} Uninstall"
  !uninstfinalize 'cp -- "%1" "${CORE_OUTPUT}"'
!else
  !insertmacro ZOV_LANGUAGES "${PRODUCT} Setup"
  !uninstfinalize 'cp -- "${CORE}" "%1"'
!endif
!insertmacro ZOV_RUNNING_CHECK ""
!insertmacro ZOV_RUNNING_CHECK "un."

Function .onInit
  SetRegView 64
  ${IfNot} ${Silent}
    !define MUI_LANGDLL_ALWAYSSHOW
    !insertmacro MUI_LANGDLL_DISPLAY
  ${EndIf}
FunctionEnd

; The last page's picture within its column, as wide as the column or, where that would be too tall, as tall: never
; stretched, and never wider than the column, whose size in pixels follows the font (a Thai system's pages are
; taller). The rest of the column takes the colour of the picture's corner.
Function FitSidePicture
  Push $0
  Push $1
  Push $2
  Push $3
  Push $4
  Push $5
  System::Call '*(i, i, i, i) p .r0'  ; RECT
  System::Call 'user32::GetClientRect(p $mui.FinishPage.Image, p r0)'
  System::Call '*$0(i, i, i .r1, i .r2)'
  System::Free $0
  ; The picture as the page loaded it, stretched over the column: its own size is the file's.
  System::Call 'user32::LoadImageW(p 0, w "$PLUGINSDIR\modern-wizard.bmp", i ${IMAGE_BITMAP}, i 0, i 0, \
    i ${LR_LOADFROMFILE}) p .r0'
  ${If} $0 P<> 0
    System::Alloc 32  ; BITMAP: 28 bytes of members, its pointer aligned to 8
    Pop $5
    System::Call 'gdi32::GetObjectW(p r0, i 32, p r5)'
    System::Call '*$5(i, i .r3, i .r4)'
    System::Free $5
    ; Its height at the column's width; where that is taller than the column, its width at the column's height.
    IntOp $5 $1 * $4
    IntOp $5 $5 / $3
    ${If} $5 > $2
      IntOp $1 $2 * $3
      IntOp $1 $1 / $4
    ${Else}
      StrCpy $2 $5
    ${EndIf}
    System::Call 'user32::CopyImage(p r0, i ${IMAGE_BITMAP}, i r1, i r2, i ${LR_COPYDELETEORG}) p .r0'
  ${EndIf}
  ${If} $0 P<> 0
    ; Centred, and the control keeps its size. Windows paints the rest in the colour of the picture's corner, Wine
    ; in the control's own, which is made the same.
    ${NSD_AddStyle} $mui.FinishPage.Image ${SS_CENTERIMAGE}
    SetCtlColors $mui.FinishPage.Image "" "${SIDE_COLOUR}"
    SendMessage $mui.FinishPage.Image ${STM_SETIMAGE} ${IMAGE_BITMAP} $0
    System::Call 'gdi32::DeleteObject(p $mui.FinishPage.Image.Bitmap)'
    StrCpy $mui.FinishPage.Image.Bitmap $0  ; the page frees it as it goes
  ${EndIf}
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; Through the shell, so that the player runs as the host who started the installer, not with its rights.
Function StartPlayer
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\zov_karaoke.exe"'
FunctionEnd

Section "ZOVELTA KARAOKE"
  Call CloseRunning  ; the directory page asked already; a silent run is asked here
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  !ifndef CORE_OUTPUT  ; the first run's installer is thrown away
    File /r "${SOURCE}\*"
    File "/oname=uninstall.exe" "${UNINSTALLER}"
  !endif
  WriteUninstaller "$INSTDIR\${UNINSTALLER_CORE}"

  CreateDirectory "${MENU}"
  CreateShortcut "${MENU}\ZOVELTA KARAOKE.lnk" "$INSTDIR\zov_karaoke.exe"
  CreateShortcut "${MENU}\${LITE}.lnk" "$INSTDIR\zov_karaoke_lite.exe"
  ; Where the full player's About page sends the host of a weak computer.
  CreateShortcut "$DESKTOP\${LITE}.lnk" "$INSTDIR\zov_karaoke_lite.exe"
  CreateShortcut "${MENU}\ZOV Song Dodoveroz.lnk" "$INSTDIR\ZOV_Song_Dodoveroz.exe"
  CreateShortcut "${MENU}\ZOV SoundFont Dodoveroz.lnk" "$INSTDIR\ZOV_SoundFont_Dodoveroz.exe"
  CreateShortcut "${MENU}\ZOV Lyric Painter.lnk" "$INSTDIR\ZOV_Lyric_Painter.exe"
  ; Named in the language of this installation; that of an earlier one in the other language goes.
  Delete "${MENU}\${UNINSTALL_ENTRY_THAI}.lnk"
  Delete "${MENU}\${UNINSTALL_ENTRY_ENGLISH}.lnk"
  CreateShortcut "${MENU}\$(ZOV_UNINSTALL_ENTRY).lnk" "$INSTDIR\uninstall.exe"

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
