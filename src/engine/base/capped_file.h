// A file of lines that cannot fill the disk.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

// When the cap is reached the file moves to "<path>.1" and a new one begins. Lines that cannot be
// written, or come before Open, are dropped.
class CappedFile {
public:
    // Starts the file afresh.
    void Open(const std::string& filePath);
    void WriteLine(std::string_view line);
    bool IsOpen() const { return file != nullptr; }

    size_t capBytes = 8 << 20;

private:
    struct Closer {
        void operator()(std::FILE* open) const { std::fclose(open); }
    };

    std::string path;
    std::unique_ptr<std::FILE, Closer> file;
    size_t written = 0;
};
