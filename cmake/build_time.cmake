# Writes the time of the build, which the debug start scene shows, into the packaged folder: cmake -DOUT=FILE -P this.
string(TIMESTAMP now "%Y/%m/%d %H:%M:%S UTC" UTC)
file(WRITE ${OUT} "${now}")
