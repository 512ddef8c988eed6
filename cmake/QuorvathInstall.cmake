# Installed, the program keeps its build layout in a folder of its own: the components and
# the sample rules lie beside it, where it looks for them. bin/ holds only a link to it.
set(QUORVATH_INSTALL_PROGRAMDIR "lib/quorvath")

set(quorvath_link_dir "${CMAKE_BINARY_DIR}/install-link")
file(MAKE_DIRECTORY "${quorvath_link_dir}")
file(CREATE_LINK "../${QUORVATH_INSTALL_PROGRAMDIR}/quorvath" "${quorvath_link_dir}/quorvath" SYMBOLIC)
# install(FILES) copies a link as a link; being relative, it works under any prefix.
install(FILES "${quorvath_link_dir}/quorvath" DESTINATION ${CMAKE_INSTALL_BINDIR})

# A Debian package of what is installed: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME "quorvath")
set(CPACK_PACKAGE_VENDOR "Quorvath")
set(CPACK_PACKAGE_CONTACT "Quorvath <quorvath@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for the rules file of a real-time strategy game")
set(CPACK_PACKAGE_DESCRIPTION
    "Opens a rules file, edits its values on tabbed pages, shows every difference from the game's default rules and saves the file for the game.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The translations of Qt's own dialogs and buttons; the program runs without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_GENERATOR "DEB")
include(CPack)
