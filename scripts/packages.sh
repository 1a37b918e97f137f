# The Debian packages each task needs; sourced by the other scripts.
# librsvg2-bin and python3 draw the desktop icons at build time.
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev fonts-dejavu-core librsvg2-bin python3)
# The installation test runs the desktop's validators, man, cpack (whose
# dependency list comes from dpkg-shlibdeps, in dpkg-dev) and lintian.
TEST_PACKAGES=(libgtest-dev xvfb xauth xdotool x11-utils desktop-file-utils appstream lintian man-db dpkg-dev file)
BENCH_PACKAGES=(libbenchmark-dev)
