; SPDX-FileCopyrightText: 2026 Tarvelin developers
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer, in Bulgarian whatever the system's language: shows the GPL and where the
; source is, installs for the current user or for all users (/CurrentUser, /AllUsers), adds a
; Start-menu entry, an uninstaller and an entry in the list of installed programs. /S runs it,
; and its uninstaller, without a window.
; makensis -INPUTCHARSET UTF8 -DSTAGE=DIR -DVERSION=X.Y.Z -DOUTFILE=FILE -DLICENCE_PAGE=FILE
;   -DSOURCE=NAME -DLISTS=DIR -DICON=FILE installer.nsi
; (LICENCE_PAGE: the text the licence page shows; SOURCE: the source release's file name;
; LISTS: the folder of install.nsh and uninstall.nsh, which install and remove STAGE's files one
; by one)
Unicode true
SetCompressor /SOLID lzma
Target amd64-unicode
!define APP "Тарвелин"
!define KEY "Tarvelin"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${KEY}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "Tarvelin"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "Software\${KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallDir"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "Software\${KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallDir"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

Name "${APP}"
OutFile "${OUTFILE}"
BrandingText "${APP} ${VERSION}"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"

; Lines broken by hand where NSIS's Bulgarian words ran past the page's right edge (the full
; stop of the licence page's last line, and the installation mode page's first line, were cut
; off), and the subtitle's missing "с" put back.
!define MUI_PAGE_HEADER_SUBTEXT "Моля, запознайте се с лицензионното споразумение, преди да продължите."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Ако приемате условията на споразумението, натиснете $\"Съгласен$\".$\r$\nТрябва да приемете споразумението, за да инсталирате $(^NameDA)."
!insertmacro MUI_PAGE_LICENSE "${LICENCE_PAGE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The page that asks for whom to install has no Bulgarian words of its own in NSIS.
!define MULTIUSER_TEXT_INSTALLMODE_TITLE "Избор на потребители"
!define MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "Изберете за кои потребители да се инсталира $(^NameDA)."
!define MULTIUSER_INNERTEXT_INSTALLMODE_TOP "Изберете дали да инсталирате $(^NameDA) само за себе си$\r$\nили за всички потребители на този компютър.$\r$\n$(^ClickNext)"
!define MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "Инсталиране за всеки, който ползва този компютър"
!define MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "Инсталиране само за мен"
; The game speaks Bulgarian only, and so does its installer: one language, so no choice by the
; system's.
!insertmacro MUI_LANGUAGE "Bulgarian"

; The installer's own version resource.
VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_BULGARIAN} "ProductName" "${APP}"
VIAddVersionKey /LANG=${LANG_BULGARIAN} "FileDescription" "Инсталиране на ${APP}"
VIAddVersionKey /LANG=${LANG_BULGARIAN} "CompanyName" "Tarvelin developers"
VIAddVersionKey /LANG=${LANG_BULGARIAN} "LegalCopyright" "© 2026 Tarvelin developers, GPL-3.0-or-later"
VIAddVersionKey /LANG=${LANG_BULGARIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_BULGARIAN} "ProductVersion" "${VERSION}"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section
  !include "${LISTS}\install.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\tarvelin.exe"
  WriteRegStr SHCTX "Software\${KEY}" "InstallDir" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Tarvelin developers"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Comments" "Свободна програма под GPL-3.0-or-later. Изходният код: ${SOURCE}, до инсталатора."
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Readme" "$INSTDIR\THIRD-PARTY-NOTICES.txt"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tarvelin.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; Removes exactly what the installer wrote.
Section "Uninstall"
  Delete "$SMPROGRAMS\${APP}.lnk"
  Delete "$INSTDIR\uninstall.exe"
  !include "${LISTS}\uninstall.nsh"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  DeleteRegKey SHCTX "Software\${KEY}"
  ; A per-user install makes the user's program folder and list of installed programs where
  ; there were none; they go too, when nothing else is in them.
  ${If} $MultiUser.InstallMode == "CurrentUser"
    ${GetParent} "$INSTDIR" $0
    RMDir "$0"
    DeleteRegKey /ifempty SHCTX "Software\Microsoft\Windows\CurrentVersion\Uninstall"
  ${EndIf}
SectionEnd
