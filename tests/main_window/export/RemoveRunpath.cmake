# cmake -DFILE=<library> -P RemoveRunpath.cmake: the library without its
# run-time search path, so that it finds only what the system's own finds.
file(RPATH_REMOVE FILE "${FILE}")
