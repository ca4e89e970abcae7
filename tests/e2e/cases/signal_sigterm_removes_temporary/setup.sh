# The run is held by a preloaded library at the rename of its report, while
# the temporary file exists.
cc -shared -fPIC -o interpose.so "$E2E_DIR/interpose.c" -ldl -lpthread 2>/dev/null ||
  { echo "SKIPPED: no C compiler for the preloaded library"; exit 77; }
echo "old report" > out.xml
