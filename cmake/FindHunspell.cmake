# Finds Hunspell, the spell checker library (Debian: libhunspell-dev),
# through its pkg-config file, which is all it ships to be found by.
#
# Defines Hunspell_FOUND and the imported target Hunspell::Hunspell.

find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(Hunspell QUIET IMPORTED_TARGET hunspell)
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Hunspell
  REQUIRED_VARS Hunspell_LINK_LIBRARIES
  FAIL_MESSAGE "Spell checking needs the Hunspell library: install the Debian package libhunspell-dev (scripts/setup does)")

if(Hunspell_FOUND AND NOT TARGET Hunspell::Hunspell)
  add_library(Hunspell::Hunspell ALIAS PkgConfig::Hunspell)
endif()
