; What the installer (installer.nsi) and the uninstaller that a host starts (uninstall.nsi) share: the product's face,
; its two languages, and the watch for the suite's programs still running from the installation folder.
; scripts/package-windows defines VERSION, ICON, HEADER_BITMAP and SIDE_BITMAP.
Target amd64-unicode  ; 64-bit, for a 64-bit program
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"

!define PRODUCT "ZOVELTA KARAOKE"
!define PRODUCT_KEY "Software\ZOVELTA KARAOKE"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ZOVELTA KARAOKE"
; The uninstaller proper, which the host's uninstall.exe starts once no program of the suite is running.
!define UNINSTALLER_CORE "uninstall-core.exe"
; The Start menu's entry for uninstalling, in the installation's language.
!define UNINSTALL_ENTRY_THAI "ถอนการติดตั้ง"
!define UNINSTALL_ENTRY_ENGLISH "Uninstall"

Name "${PRODUCT} ${VERSION}"
BrandingText "${PRODUCT} ${VERSION}"
RequestExecutionLevel admin
ManifestDPIAware true
SetCompressor /SOLID lzma

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_RIGHT
!define MUI_HEADERIMAGE_BITMAP "${HEADER_BITMAP}"
!define MUI_HEADERIMAGE_UNBITMAP "${HEADER_BITMAP}"
; The icon at the header's height, whatever the font makes of the page's size.
!define MUI_HEADERIMAGE_BITMAP_STRETCH AspectFitHeight
!define MUI_HEADERIMAGE_UNBITMAP_STRETCH AspectFitHeight
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SIDE_BITMAP}"  ; fitted to its column by installer.nsi's FitSidePicture
; The language follows the system's and is offered for a choice; the one chosen is kept for the uninstaller.
!define MUI_LANGDLL_REGISTRY_ROOT HKLM
!define MUI_LANGDLL_REGISTRY_KEY "${PRODUCT_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "Language"
!define MUI_LANGDLL_WINDOWTITLE "${PRODUCT} ${VERSION}"
!define MUI_LANGDLL_INFO "เลือกภาษา$\r$\nChoose a language"

; After the pages: the languages, the texts of our own and the files' version information.
!macro ZOV_LANGUAGES DESCRIPTION
  !insertmacro MUI_LANGUAGE "Thai"
  !insertmacro MUI_LANGUAGE "English"
  LangString ZOV_CLOSE_PROGRAMS ${LANG_THAI} "โปรแกรมของ ${PRODUCT} เหล่านี้ยังเปิดอยู่ กรุณาปิดก่อนแล้วลองอีกครั้ง:"
  LangString ZOV_CLOSE_PROGRAMS ${LANG_ENGLISH} "These programs of ${PRODUCT} are still open. Close them, then try again:"
  LangString ZOV_FILES_HELD ${LANG_THAI} "โปรแกรมอื่นยังเปิดไฟล์เหล่านี้ของ ${PRODUCT} อยู่ กรุณาปิดโปรแกรมนั้นก่อนแล้วลองอีกครั้ง:"
  LangString ZOV_FILES_HELD ${LANG_ENGLISH} "Another program holds these files of ${PRODUCT} open. Close it, then try again:"
  LangString ZOV_NOT_REMOVED ${LANG_THAI} "ลบบางไฟล์ใน $INSTDIR ไม่ได้ ยังไม่ได้ถอนการติดตั้ง ปิดโปรแกรมที่ใช้ไฟล์เหล่านั้นแล้วเปิดตัวถอนการติดตั้งอีกครั้ง"
  LangString ZOV_NOT_REMOVED ${LANG_ENGLISH} "Some files in $INSTDIR could not be removed, so nothing more was uninstalled. Close the program that uses them and run the uninstaller again."
  LangString ZOV_NO_CORE ${LANG_THAI} "ไม่พบ ${UNINSTALLER_CORE} ใน $INSTDIR ให้ติดตั้ง ${PRODUCT} อีกครั้งแล้วจึงถอนการติดตั้ง"
  LangString ZOV_NO_CORE ${LANG_ENGLISH} "${UNINSTALLER_CORE} is missing from $INSTDIR. Install ${PRODUCT} again, then uninstall it."
  LangString ZOV_UNINSTALL_ENTRY ${LANG_THAI} "${UNINSTALL_ENTRY_THAI}"
  LangString ZOV_UNINSTALL_ENTRY ${LANG_ENGLISH} "${UNINSTALL_ENTRY_ENGLISH}"
  !pragma warning disable 9100  ; no LegalCopyright, as the programs' own version information has none
  ; Our own Thai for every text of the pages, their buttons and what they write as they work, in place of the
  ; language file's: one word for a folder throughout, and Windows' own word for uninstalling (the file's reads as
  ; cancelling the installation and is too long for its button).
  !pragma warning disable 6030  ; a text of the language file given anew
  LangString ^SetupCaption ${LANG_THAI} "$(^Name) ติดตั้ง"
  LangString ^UninstallCaption ${LANG_THAI} "$(^Name) ถอนการติดตั้ง"
  LangString ^DirSubCaption ${LANG_THAI} ": โฟลเดอร์ที่ติดตั้ง"
  LangString ^InstallingSubCaption ${LANG_THAI} ": กำลังติดตั้ง"
  LangString ^CompletedSubCaption ${LANG_THAI} ": เสร็จแล้ว"
  LangString ^ConfirmSubCaption ${LANG_THAI} ": ยืนยัน"
  LangString ^UninstallingSubCaption ${LANG_THAI} ": กำลังถอนการติดตั้ง"
  LangString ^UnCompletedSubCaption ${LANG_THAI} ": เสร็จแล้ว"
  LangString ^BackBtn ${LANG_THAI} "< &ย้อนกลับ"
  LangString ^NextBtn ${LANG_THAI} "&ถัดไป >"
  LangString ^InstallBtn ${LANG_THAI} "&ติดตั้ง"
  LangString ^UninstallBtn ${LANG_THAI} "&ถอนการติดตั้ง"
  LangString ^CancelBtn ${LANG_THAI} "ยกเลิก"
  LangString ^CloseBtn ${LANG_THAI} "&ปิด"
  LangString ^BrowseBtn ${LANG_THAI} "&เรียกดู..."
  LangString ^ShowDetailsBtn ${LANG_THAI} "แสดง&รายละเอียด"
  LangString ^ClickInstall ${LANG_THAI} "กด ติดตั้ง เพื่อเริ่ม"
  LangString ^ClickUninstall ${LANG_THAI} "กด ถอนการติดตั้ง เพื่อเริ่ม"
  LangString ^Completed ${LANG_THAI} "เสร็จแล้ว"
  LangString ^DirText ${LANG_THAI} "$(^NameDA) จะถูกติดตั้งลงในโฟลเดอร์นี้ หากต้องการโฟลเดอร์อื่น ให้กด เรียกดู แล้วเลือกโฟลเดอร์นั้น $_CLICK"
  LangString ^DirSubText ${LANG_THAI} "โฟลเดอร์ที่จะติดตั้ง"
  LangString ^DirBrowseText ${LANG_THAI} "เลือกโฟลเดอร์ที่จะติดตั้ง $(^NameDA):"
  LangString ^SpaceRequired ${LANG_THAI} "พื้นที่ที่ต้องใช้: "
  LangString ^SpaceAvailable ${LANG_THAI} "พื้นที่ว่าง: "
  LangString ^UninstallingText ${LANG_THAI} "$(^NameDA) จะถูกถอนออกจากโฟลเดอร์นี้ $_CLICK"
  LangString ^UninstallingSubText ${LANG_THAI} "ถอนการติดตั้งจาก:"
  LangString ^FileError ${LANG_THAI} "เปิดไฟล์นี้เพื่อเขียนไม่ได้:$\r$\n$\r$\n$0$\r$\n$\r$\nหยุดการติดตั้ง ลองอีกครั้ง หรือข้ามไฟล์นี้ไป"
  LangString ^FileError_NoIgnore ${LANG_THAI} "เปิดไฟล์นี้เพื่อเขียนไม่ได้:$\r$\n$\r$\n$0$\r$\n$\r$\nลองอีกครั้ง หรือหยุดการติดตั้ง"
  LangString ^ErrorDecompressing ${LANG_THAI} "แตกข้อมูลไม่ได้ ตัวติดตั้งอาจเสียหาย"
  LangString ^InvalidOpcode ${LANG_THAI} "ตัวติดตั้งเสียหาย: พบคำสั่งที่ไม่รู้จัก"
  ; What the list of details writes as the installer and the uninstaller work.
  LangString ^OutputFolder ${LANG_THAI} "โฟลเดอร์ปลายทาง: "
  LangString ^Extract ${LANG_THAI} "แตกไฟล์: "
  LangString ^ErrorWriting ${LANG_THAI} "แตกไฟล์: เขียนลงไฟล์ไม่ได้ "
  LangString ^CantWrite ${LANG_THAI} "เขียนไม่ได้: "
  LangString ^Skipped ${LANG_THAI} "ข้าม: "
  LangString ^CreateFolder ${LANG_THAI} "สร้างโฟลเดอร์: "
  LangString ^ErrorCreating ${LANG_THAI} "สร้างไม่ได้: "
  LangString ^CreateShortcut ${LANG_THAI} "สร้างทางลัด: "
  LangString ^ErrorCreatingShortcut ${LANG_THAI} "สร้างทางลัดไม่ได้: "
  LangString ^CreatedUninstaller ${LANG_THAI} "สร้างตัวถอนการติดตั้ง: "
  LangString ^Exec ${LANG_THAI} "เรียกใช้: "
  LangString ^ExecShell ${LANG_THAI} "เรียกใช้ผ่านเชลล์: "
  LangString ^Delete ${LANG_THAI} "ลบไฟล์: "
  LangString ^RemoveFolder ${LANG_THAI} "ลบโฟลเดอร์: "
  LangString ^CopyDetails ${LANG_THAI} "คัดลอกรายละเอียดไปยังคลิปบอร์ด"
  ; The pages' headers and the last page.
  LangString MUI_TEXT_DIRECTORY_TITLE ${LANG_THAI} "เลือกที่ติดตั้ง"
  LangString MUI_TEXT_DIRECTORY_SUBTITLE ${LANG_THAI} "เลือกโฟลเดอร์ที่จะติดตั้ง $(^NameDA)"
  LangString MUI_TEXT_INSTALLING_TITLE ${LANG_THAI} "กำลังติดตั้ง"
  LangString MUI_TEXT_INSTALLING_SUBTITLE ${LANG_THAI} "กรุณารอสักครู่ ขณะติดตั้ง $(^NameDA)"
  LangString MUI_TEXT_FINISH_TITLE ${LANG_THAI} "ติดตั้งเสร็จแล้ว"
  LangString MUI_TEXT_FINISH_SUBTITLE ${LANG_THAI} "ติดตั้ง $(^NameDA) เรียบร้อยแล้ว"
  LangString MUI_TEXT_ABORT_TITLE ${LANG_THAI} "ติดตั้งไม่สำเร็จ"
  LangString MUI_TEXT_ABORT_SUBTITLE ${LANG_THAI} "ยังติดตั้ง $(^NameDA) ไม่ครบ"
  LangString MUI_TEXT_FINISH_INFO_TITLE ${LANG_THAI} "ติดตั้ง $(^NameDA) เสร็จแล้ว"
  LangString MUI_TEXT_FINISH_INFO_TEXT ${LANG_THAI} "$(^NameDA) ติดตั้งลงในคอมพิวเตอร์เครื่องนี้เรียบร้อยแล้ว$\r$\n$\r$\nกด เสร็จสิ้น เพื่อปิดตัวติดตั้ง"
  LangString MUI_TEXT_FINISH_RUN ${LANG_THAI} "&เปิด $(^NameDA)"
  LangString MUI_BUTTONTEXT_FINISH ${LANG_THAI} "&เสร็จสิ้น"
  LangString MUI_TEXT_ABORTWARNING ${LANG_THAI} "ต้องการออกจากการติดตั้ง $(^Name) ใช่หรือไม่"
  LangString MUI_UNTEXT_CONFIRM_TITLE ${LANG_THAI} "ถอนการติดตั้ง $(^NameDA)"
  LangString MUI_UNTEXT_CONFIRM_SUBTITLE ${LANG_THAI} "ถอน $(^NameDA) ออกจากคอมพิวเตอร์เครื่องนี้"
  LangString MUI_UNTEXT_UNINSTALLING_TITLE ${LANG_THAI} "กำลังถอนการติดตั้ง"
  LangString MUI_UNTEXT_UNINSTALLING_SUBTITLE ${LANG_THAI} "กรุณารอสักครู่ ขณะถอน $(^NameDA) ออก"
  LangString MUI_UNTEXT_FINISH_TITLE ${LANG_THAI} "ถอนการติดตั้งเสร็จแล้ว"
  LangString MUI_UNTEXT_FINISH_SUBTITLE ${LANG_THAI} "ถอน $(^NameDA) ออกเรียบร้อยแล้ว"
  LangString MUI_UNTEXT_ABORT_TITLE ${LANG_THAI} "ถอนการติดตั้งไม่สำเร็จ"
  LangString MUI_UNTEXT_ABORT_SUBTITLE ${LANG_THAI} "ยังถอน $(^NameDA) ออกไม่หมด"
  VIProductVersion "${VERSION}.0"
  VIFileVersion "${VERSION}.0"
  VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "ZOVELTA"
  VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${DESCRIPTION}"
  VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
  VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
  VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
!macroend

; The suite's programs that run from the installation folder, one a line, in $R9 ("" when none). A process whose
; file cannot be read (another user's, say) counts by its name alone.
!macro ZOV_RUNNING_CHECK un
  Function ${un}FindRunning
    Push $0
    Push $1
    Push $2
    Push $3
    Push $4
    Push $5
    Push $6
    Push $7
    Push $8
    StrCpy $R9 ""
    StrLen $8 "$INSTDIR\"
    System::Call 'kernel32::CreateToolhelp32Snapshot(i 2, i 0) p .r0'  ; TH32CS_SNAPPROCESS
    ${If} $0 != -1
      ; PROCESSENTRY32W, 568 bytes: its size first, the process id at 8, the file's name at 44.
      System::Alloc 568
      Pop $1
      System::Call '*$1(i 568)'
      System::Call 'kernel32::Process32FirstW(p r0, p r1) i .r2'
      ${DoWhile} $2 <> 0
        System::Call '*$1(i, i, i .r3)'
        IntPtrOp $4 $1 + 44
        System::Call '*$4(&w260 .r4)'
        ${If} $4 == "zov_karaoke.exe"
        ${OrIf} $4 == "zov_karaoke_lite.exe"
        ${OrIf} $4 == "ZOV_Song_Dodoveroz.exe"
        ${OrIf} $4 == "ZOV_SoundFont_Dodoveroz.exe"
        ${OrIf} $4 == "ZOV_Lyric_Painter.exe"
        ${OrIf} $4 == "ffmpeg.exe"
          StrCpy $7 "$INSTDIR\"  ; where its file cannot be read
          System::Call 'kernel32::OpenProcess(i 0x1000, i 0, i r3) p .r5'  ; PROCESS_QUERY_LIMITED_INFORMATION
          ${If} $5 != 0
            System::Call 'kernel32::QueryFullProcessImageNameW(p r5, i 0, w .r6, *i ${NSIS_MAX_STRLEN}) i .r7'
            ${If} $7 <> 0
              StrCpy $7 $6 $8
            ${Else}
              StrCpy $7 "$INSTDIR\"
            ${EndIf}
            System::Call 'kernel32::CloseHandle(p r5)'
          ${EndIf}
          ${If} $7 == "$INSTDIR\"  ; a case-blind comparison, as Windows' paths are
            StrCpy $R9 "$R9$4$\r$\n"
          ${EndIf}
        ${EndIf}
        System::Call 'kernel32::Process32NextW(p r0, p r1) i .r2'
      ${Loop}
      System::Free $1
      System::Call 'kernel32::CloseHandle(p r0)'
    ${EndIf}
    Pop $8
    Pop $7
    Pop $6
    Pop $5
    Pop $4
    Pop $3
    Pop $2
    Pop $1
    Pop $0
  FunctionEnd

  ; Returns once none of the suite's programs runs from the installation folder. Clicked, the host is asked to
  ; close them (Retry, Cancel); silent, or cancelled, the run ends with code 2 and has changed nothing.
  Function ${un}CloseRunning
    ${Do}
      Call ${un}FindRunning
      ${If} $R9 == ""
        Return
      ${EndIf}
      ${If} ${Silent}
        SetErrorLevel 2
        Quit
      ${EndIf}
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ZOV_CLOSE_PROGRAMS)$\r$\n$\r$\n$R9" IDRETRY retry
      SetErrorLevel 2
      Quit
      retry:
    ${Loop}
  FunctionEnd
!macroend
