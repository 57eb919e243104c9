# Finds OpenSP, the SGML parser library (Debian: libosp-dev), and the W3C's
# DTDs and SGML catalog it validates pages against (Debian: w3c-sgml-lib).
# Neither ships a CMake package of its own.
#
# Defines OpenSP_FOUND, OpenSP_INCLUDE_DIR, OpenSP_LIBRARY, OpenSP_DTD_FOLDER
# (the folder of the W3C catalogs sgml.soc and xml.soc) and the imported
# target OpenSP::OpenSP.

find_path(OpenSP_INCLUDE_DIR NAMES OpenSP/ParserEventGeneratorKit.h)
find_library(OpenSP_LIBRARY NAMES osp)
find_path(OpenSP_DTD_FOLDER NAMES sgml.soc xml.soc
  PATHS /usr/share/xml/w3c-sgml-lib/schema/dtd NO_DEFAULT_PATH)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(OpenSP
  REQUIRED_VARS OpenSP_LIBRARY OpenSP_INCLUDE_DIR OpenSP_DTD_FOLDER
  FAIL_MESSAGE "Checking pages needs the OpenSP library and the W3C DTDs: install the Debian packages libosp-dev and w3c-sgml-lib (scripts/setup does)")

if(OpenSP_FOUND AND NOT TARGET OpenSP::OpenSP)
  add_library(OpenSP::OpenSP UNKNOWN IMPORTED)
  # Debian builds the library for characters wider than a byte; its headers
  # need to be told so before they are read.
  set_target_properties(OpenSP::OpenSP PROPERTIES
    IMPORTED_LOCATION "${OpenSP_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${OpenSP_INCLUDE_DIR}"
    INTERFACE_COMPILE_DEFINITIONS "SP_MULTI_BYTE=1")
endif()

mark_as_advanced(OpenSP_INCLUDE_DIR OpenSP_LIBRARY OpenSP_DTD_FOLDER)
