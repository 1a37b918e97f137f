# The Debian packages each task needs; sourced by the other scripts.
# librsvg2-bin and python3 draw the desktop icons at build time; zlib reads
# compressed dictionaries in vordana-import, libdeflate inflates dictzip's
# chunks faster; the layer talks to X11 through xcb.
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libxcb1-dev fonts-dejavu-core librsvg2-bin python3 zlib1g-dev libdeflate-dev)
# The installation test runs the desktop's validators, man, cpack (whose
# dependency list comes from dpkg-shlibdeps, in dpkg-dev) and lintian; the
# import test reads the installed FreeDict English-German pair; the window
# manager test runs openbox and takes screenshots with imagemagick; one
# end-to-end run uses the GTK platform theme; the window tests run once
# more under weston, through Qt's Wayland plugin; the screen reader test reads
# the accessible tree over AT-SPI on a session bus of its own.
TEST_PACKAGES=(libgtest-dev xvfb xauth xdotool x11-utils openbox imagemagick desktop-file-utils appstream lintian man-db dpkg-dev file dict-freedict-eng-deu dict-freedict-deu-eng qt6-gtk-platformtheme weston qt6-wayland at-spi2-core dbus-daemon dbus-bin python3-pyatspi)
BENCH_PACKAGES=(libbenchmark-dev time dictzip python3 xvfb xauth dict-freedict-eng-deu dict-freedict-deu-eng)
