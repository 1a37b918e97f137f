# The Debian packages each task needs; sourced by the other scripts.
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev fonts-dejavu-core)
TEST_PACKAGES=(libgtest-dev xvfb xauth xdotool x11-utils)
BENCH_PACKAGES=(libbenchmark-dev dictzip python3 xvfb xauth dict-freedict-eng-deu dict-freedict-deu-eng)
