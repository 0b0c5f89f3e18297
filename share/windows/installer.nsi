; The Windows installer of Ampelle, made by scripts/windows with makensis:
;   makensis -DVERSION=1.0.0 -DSOURCE=<folder of the package>
;            -DFILES=<list of its files> -DOUTFILE=<setup.exe> installer.nsi
; It installs for the current user only, so it needs no administrator:
; into the user's own programs folder, with a start-menu entry, the start at
; logon if chosen, and an uninstaller that removes exactly what it installed.
; A 64-bit installer for the 64-bit program (it runs where the program can).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Ampelle"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"

Name "Ampelle"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Ampelle"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Ampelle"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Ampelle installer"
VIAddVersionKey "LegalCopyright" "The Ampelle developers"

!define MUI_FINISHPAGE_RUN "$INSTDIR\ampelle.exe"
!insertmacro MUI_PAGE_LICENSE "${SOURCE}\LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Ampelle" SecProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  File /r "${SOURCE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Ampelle"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Ampelle developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ampelle.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Start menu entry" SecStartMenu
  CreateShortcut "$SMPROGRAMS\Ampelle.lnk" "$INSTDIR\ampelle.exe"
SectionEnd

; As the Linux packages do with their autostart entry, the meter starts with
; the session unless this is cleared.
Section "Start at logon" SecLogon
  WriteRegStr HKCU "${RUN_KEY}" "Ampelle" '"$INSTDIR\ampelle.exe"'
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "The program, its Qt libraries and its translations."
  !insertmacro MUI_DESCRIPTION_TEXT ${SecStartMenu} "An entry for Ampelle in the start menu."
  !insertmacro MUI_DESCRIPTION_TEXT ${SecLogon} "Start Ampelle each time you log on."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; The settings stay: a later install finds them.
Section "Uninstall"
  DeleteRegValue HKCU "${RUN_KEY}" "Ampelle"
  Delete "$SMPROGRAMS\Ampelle.lnk"
  !include "${FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
