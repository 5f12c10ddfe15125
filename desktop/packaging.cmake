# The Debian package: `cpack -G DEB` in a build folder makes tocotte_<version>_<arch>.deb from
# what `cmake --install` puts in place, under /usr. Configure that build with
# -DCMAKE_INSTALL_PREFIX=/usr -DTOCOTTE_DPKG_BUILDFLAGS=ON (Debian's hardened build flags; the
# program then goes to /usr/games, as Debian wants of a package in games), so that the sound
# module goes to the multiarch library folder
# (/usr/lib/<triplet>/tocotte) rather than /usr/lib/tocotte, where CPack would add ldconfig
# calls that a private module does not need.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tocotte)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tocotte developers")
set(CPACK_PACKAGE_CONTACT "Tocotte developers <tocotte@tocotte.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tocotte.org/")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "desktop companion who sits beside a clock, talks, and keeps your schedule")
# Debian shows the long description as it stands: lines are broken here, under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION [[
Pemiru is an animated girl who lives in a small borderless window beside
a clock. She greets you by the hour, tells the time, reacts when you click
her and holds conversations through her menus; sentences typed into her
chat window are answered from her dictionary, and she learns new words
from you and from web pages.

She also works as a secretary: a weekly schedule book with timed calls,
a memo book of seven pages, a time call and a countdown timer, and a
launcher for folders, files, programs and web addresses.
She speaks Japanese.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debug information stays in the build; the package carries stripped binaries.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tocotte developers <tocotte@tocotte.org>")
# A pastime first: the desktop entry files her under Game;Amusement and her manual page is in
# section 6, so the package is in games too.
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The libraries the program and the sound module link come from dpkg-shlibdeps, with the
# versions they need; without it (not a Debian build machine) they are named by hand.
find_program(DPKG_SHLIBDEPS_PROGRAM dpkg-shlibdeps)
if(DPKG_SHLIBDEPS_PROGRAM)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(linked_libraries)
else()
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
  set(linked_libraries
    libc6 libstdc++6 libgcc-s1 libglib2.0-0 liblz4-1
    libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6)
endif()
# What no linker sees: libraries opened at first use (the web collection's libcurl in either
# Debian flavour, the MIDI renderer's libfluidsynth), the General MIDI soundfont it reads
# from /usr/share/sounds/sf2, the Japanese font of her windows, and the programs that open
# documents and start .desktop entries. No GStreamer plugins: her voices go through
# QSoundEffect and her songs through QAudioSink, which play on PulseAudio directly; a run that
# plays a voice, a song and the chime maps no media back end.
set(run_time_packages
  ${linked_libraries}
  "libcurl4 | libcurl3-gnutls"
  libfluidsynth3
  "timgm6mb-soundfont | fluid-soundfont-gm"
  "fonts-ipafont-gothic | fonts-noto-cjk"
  xdg-utils
  libglib2.0-bin)
list(JOIN run_time_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# Qt's own dialogs (fonts, colours, files) in Japanese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

# A source package of the tree would otherwise sweep up every build folder.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/\\\\.cache/")

include(CPack)
