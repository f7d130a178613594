# SPDX-License-Identifier: MIT
# Velmar's installer for Windows, built by scripts/build-windows.sh with Debian's makensis.
# It installs for the current user alone, into %LOCALAPPDATA%\Programs\Velmar, and so needs
# no administrator rights: a Start-menu shortcut, an entry in the user's list of installed
# programs, and an uninstaller that takes away what this installer put there and no more.
#
# The build passes in, with -D:
#   IDENTITY   the program's identity as the build wrote it (identity.nsh: TITLE, PUBLISHER,
#              APP_ID, which also names the uninstall entry, VERSION and the rest)
#   STAGE      the folder of staged files (the zip's contents)
#   FILES      an include that lists them: VELMAR_INSTALL_FILES and VELMAR_REMOVE_FILES
#   SIZE_KB    their size, for the list of installed programs
#   ICON       the program's .ico
#   OUTFILE    the installer to write

!ifndef IDENTITY | STAGE | FILES | SIZE_KB | ICON | OUTFILE
    !error "build this with scripts/build-windows.sh, which passes the identity and paths in"
!endif
!include "${IDENTITY}"

# A 64-bit installer for a 64-bit program: it runs wherever velmar.exe does, and under a
# 64-bit Wine without its 32-bit half.
Target amd64-unicode
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"
!define UNINSTALLER "uninstall.exe"

Name "${TITLE}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${TITLE}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
# The files' own times would make every build's installer differ.
SetDateSave off
ManifestDPIAware true
BrandingText "${TITLE} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${TITLE}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${TITLE} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION_RECORD}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION_RECORD}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${COPYRIGHT}"

!include "MUI2.nsh"
!include "${FILES}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

# The installer's own texts are in LANGUAGES, in every language of the program, and show in
# the Windows user's display language (English where the installer does not have it).
# The stock welcome text speaks of system files and reboots, neither of which applies here.
!define MUI_WELCOMEPAGE_TEXT "$(VELMAR_WELCOME)$\r$\n$\r$\n$(^ClickNext)"
# The MIT licence asks nothing of someone who only runs the program: the page informs.
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(VELMAR_LICENSE_NOTE)"
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!define MUI_FINISHPAGE_RUN_TEXT "$(VELMAR_RUN)"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!include /CHARSET=UTF8 "${LANGUAGES}"

Section "${TITLE}"
    SetShellVarContext current
    !insertmacro VELMAR_INSTALL_FILES
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    CreateShortcut "$SMPROGRAMS\${TITLE}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0 \
        SW_SHOWNORMAL "" "$(VELMAR_SUMMARY)"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${TITLE}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Contact" "${CONTACT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\${TITLE}.lnk"
    # File by file: a folder the user chose may hold files of their own.
    !insertmacro VELMAR_REMOVE_FILES
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
