# The Debian packages each task needs; sourced by the other scripts.
BUILD_PACKAGES=(cmake make g++ pkg-config)
TEST_PACKAGES=(libgtest-dev)
BENCH_PACKAGES=(libbenchmark-dev)
