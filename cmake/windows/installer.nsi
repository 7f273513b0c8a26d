; The Windows installer, made by scripts/package-windows from the folder of the zip. It installs for every
; user into Program Files, with an entry in the Start menu for each program and the lite player on the desktop,
; and its uninstaller removes only what it installed: the host's data folder stays.
Target amd64-unicode  ; a 64-bit installer, for a 64-bit program
!include "MUI2.nsh"

Name "ZOVELTA KARAOKE ${VERSION}"
OutFile "${OUTPUT}"
InstallDir "$PROGRAMFILES64\ZOVELTA KARAOKE"
InstallDirRegKey HKLM "Software\ZOVELTA KARAOKE" "InstallFolder"
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ZOVELTA KARAOKE"
!define MENU "$SMPROGRAMS\ZOVELTA KARAOKE"
!define LITE "ZOV KARAOKE Lite"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Thai"

Function .onInit
  SetRegView 64
FunctionEnd

Section "ZOVELTA KARAOKE"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${SOURCE}\*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateDirectory "${MENU}"
  CreateShortcut "${MENU}\ZOVELTA KARAOKE.lnk" "$INSTDIR\zov_karaoke.exe"
  CreateShortcut "${MENU}\${LITE}.lnk" "$INSTDIR\zov_karaoke_lite.exe"
  ; Where the full player's About page sends the host of a weak computer.
  CreateShortcut "$DESKTOP\${LITE}.lnk" "$INSTDIR\zov_karaoke_lite.exe"
  CreateShortcut "${MENU}\ZOV Song Dodoveroz.lnk" "$INSTDIR\ZOV_Song_Dodoveroz.exe"
  CreateShortcut "${MENU}\ZOV SoundFont Dodoveroz.lnk" "$INSTDIR\ZOV_SoundFont_Dodoveroz.exe"
  CreateShortcut "${MENU}\ZOV Lyric Painter.lnk" "$INSTDIR\ZOV_Lyric_Painter.exe"
  CreateShortcut "${MENU}\Uninstall.lnk" "$INSTDIR\uninstall.exe"

  WriteRegStr HKLM "Software\ZOVELTA KARAOKE" "InstallFolder" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "ZOVELTA KARAOKE"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "ZOVELTA"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zov_karaoke.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Uninstall"
  SetShellVarContext all
  RMDir /r "${MENU}"
  Delete "$DESKTOP\${LITE}.lnk"
  ; Only the files of the installation: a host's songs, settings and catalogue live in the data folder.
  !include "${FILE_LIST}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\ZOVELTA KARAOKE"
SectionEnd
