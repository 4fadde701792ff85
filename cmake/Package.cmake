# `cpack -G DEB` in a build folder makes carteo_VERSION_ARCH.deb from what `cmake --install`
# installs under /usr; its dependencies come from the libraries the program links
# (dpkg-shlibdeps, from dpkg-dev).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME carteo)
set(CPACK_PACKAGE_VENDOR Carteo)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design and print QSL cards")
set(CPACK_PACKAGE_DESCRIPTION "Carteo designs and prints QSL cards, the printed cards with which radio
amateurs confirm a contact (a QSO). The contacts are typed in, imported
from the export files of logging programs, or handed over live by a logging
program running beside it; each printed card carries one contact, one to
four cards a page, on a printer or into a PDF file.")
set(CPACK_PACKAGE_CONTACT "Carteo maintainers <maintainers@carteo.invalid>"
    CACHE STRING "The package's maintainer, as \"Name <address>\"")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Cards name Windows faces ("Courier New", "Times New Roman", "Arial"); these fonts have the same
# metrics, so texts take the room on paper that the card was designed for.
# The country file fills the cards' country fields; the Noto fonts draw names in every alphabet.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, hamradio-files, fonts-noto-core, fonts-noto-cjk")
include(CPack)
