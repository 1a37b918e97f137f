# The Debian packages each task needs; sourced by the other scripts.
# librsvg2-bin and python3 draw the desktop icons at build time; zlib reads
# compressed dictionaries in vordana-import, libdeflate inflates dictzip's
# chunks faster; the layer talks to X11 through xcb. The window finds the
# dictionary forms of typed words with libhunspell and Apertium's lttoolbox
# (whose headers need libxml2's).
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libxcb1-dev fonts-dejavu-core librsvg2-bin python3 zlib1g-dev libdeflate-dev libhunspell-dev lttoolbox-dev libxml2-dev)
# The installation test runs the desktop's validators, man, cpack (whose
# dependency list comes from dpkg-shlibdeps, in dpkg-dev) and lintian; the
# import test reads the installed FreeDict English-German pair; the window
# manager test runs openbox and takes screenshots with imagemagick; one
# end-to-end run uses the GTK platform theme; the window tests run once
# more under weston, through Qt's Wayland plugin. The look-up tests read
# Hunspell's dictionaries of five languages and Apertium's analysers of
# four, and the words from outside the list come through xclip and a D-Bus
# session of dbus-launch; the screen reader test reads the accessible tree
# over AT-SPI on a session bus of its own.
TEST_PACKAGES=(hunspell-de-de hunspell-es hunspell-it hunspell-en-us hunspell-ru apertium-eng-spa apertium-spa-ita apertium-rus-ukr xclip dbus-x11 libgtest-dev xvfb xauth xdotool x11-utils openbox imagemagick desktop-file-utils appstream lintian man-db dpkg-dev file dict-freedict-eng-deu dict-freedict-deu-eng qt6-gtk-platformtheme weston qt6-wayland at-spi2-core dbus-daemon dbus-bin python3-pyatspi)
# The look-up on real text reads Debian's translated manual pages, judges
# their words with Apertium (lt-proc) and Ding's German list, and imports
# the FreeDict pairs of each language with English.
BENCH_PACKAGES=(libbenchmark-dev time dictzip python3 xvfb xauth dict-freedict-eng-deu dict-freedict-deu-eng manpages manpages-de manpages-es manpages-it manpages-ru man-db lttoolbox trans-de-en apertium-eng-spa apertium-spa-ita apertium-rus-ukr hunspell-de-de hunspell-es hunspell-it hunspell-en-us hunspell-ru dict-freedict-spa-eng dict-freedict-eng-spa dict-freedict-ita-eng dict-freedict-eng-ita dict-freedict-eng-rus xclip xdotool openbox libxcb1-dev libxcb-xtest0-dev libxcb-damage0-dev)
