; The uninstaller that a host starts, uninstall.exe in the installation folder (the Start menu's and Windows' entries
; name it). While a program of the suite runs from that folder it changes nothing: clicked, it asks the host to close
; them (Retry, Cancel); silent (/S), it ends with code 2. Then it starts the uninstaller proper in the installation's
; language, which runs from the temporary folder so that it can remove this folder whole, and ends with code 0.
; Made by scripts/package-windows, which defines installer_common.nsh's names and OUTPUT.
!include "installer_common.nsh"

OutFile "${OUTPUT}"
!define MUI_DISABLE_INSERT_LANGUAGE_AFTER_PAGES_WARNING  ; it shows no pages of its own
; The texts of .onInit are those of the language in force when it began, the system's: the language that it sets
; holds only once it has ended. So .onInit finds the installation's language, and the host is asked from
; .onGUIInit, which speaks it, before any window shows. A silent run asks nothing and goes on from .onInit.
!define MUI_CUSTOMFUNCTION_GUIINIT HandOver
!insertmacro ZOV_LANGUAGES "${PRODUCT} Uninstall"
; Its windows are named as the uninstaller's pages are.
LangString ^SetupCaption ${LANG_THAI} "$(^UninstallCaption)"
LangString ^SetupCaption ${LANG_ENGLISH} "$(^UninstallCaption)"
!insertmacro ZOV_RUNNING_CHECK ""

Function .onInit
  SetRegView 64
  StrCpy $INSTDIR $EXEDIR
  !insertmacro MUI_LANGDLL_DISPLAY  ; the installation's language, kept by the installer
  ${If} ${Silent}
    Call HandOver
  ${EndIf}
FunctionEnd

Function HandOver
  Call CloseRunning
  IfFileExists "$INSTDIR\${UNINSTALLER_CORE}" +4
    MessageBox MB_OK|MB_ICONSTOP "$(ZOV_NO_CORE)" /SD IDOK
    SetErrorLevel 3
    Quit
  ClearErrors
  ${If} ${Silent}
    Exec '"$INSTDIR\${UNINSTALLER_CORE}" /S /LANGID=$LANGUAGE'
  ${Else}
    Exec '"$INSTDIR\${UNINSTALLER_CORE}" /LANGID=$LANGUAGE'
  ${EndIf}
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "$(ZOV_NO_CORE)" /SD IDOK
    SetErrorLevel 3
  ${Else}
    SetErrorLevel 0  ; a Quit here would otherwise tell of a run that the script stopped
  ${EndIf}
  Quit
FunctionEnd

Section
SectionEnd
