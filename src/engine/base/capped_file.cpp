/*
 * Writes lines and counts their bytes, starting a new file before a line that would pass the cap.
 */
#include "engine/base/capped_file.h"

void CappedFile::Open(const std::string& filePath) {
    path = filePath;
    file.reset(std::fopen(path.c_str(), "we"));
    written = 0;
}

void CappedFile::WriteLine(std::string_view line) {
    if (file && written + line.size() > capBytes) {
        // Rename before Open, which would otherwise empty the full file. An earlier ".1" is
        // replaced, so at most two files remain.
        std::rename(path.c_str(), (path + ".1").c_str());
        Open(path);
    }
    if (!file) return;
    std::fwrite(line.data(), 1, line.size(), file.get());
    std::fputc('\n', file.get());
    // Flushed line by line, so that a crash loses none already written.
    std::fflush(file.get());
    written += line.size() + 1;
}
