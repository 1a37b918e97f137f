# The Debian packages each task needs; sourced by the other scripts.
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev fonts-dejavu-core zlib1g-dev)
TEST_PACKAGES=(libgtest-dev xvfb xauth xdotool x11-utils desktop-file-utils dict-freedict-eng-deu dict-freedict-deu-eng)
BENCH_PACKAGES=(libbenchmark-dev)
