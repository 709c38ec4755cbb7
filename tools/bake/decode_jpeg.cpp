// A JPEG through libjpeg-turbo at its default settings (the accurate
// integer transform, fancy upsampling), which is how Qt's reader decoded
// the pictures when the program did that at run time: the same pixels.

#include "decode.h"

#include <cstdio>
#include <csetjmp>
#include <jpeglib.h>

#include <memory>
#include <stdexcept>

namespace bake {

namespace {

struct Failure {
    jpeg_error_mgr manager;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg's own error exit ends the process; this one returns to the
// reader, which reports the file.
void failed(j_common_ptr info)
{
    auto* failure = reinterpret_cast<Failure*>(info->err);
    failure->manager.format_message(info, failure->message);
    std::longjmp(failure->back, 1);
}

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Reads the whole picture into `out`, or returns false with the library's
// message in `failure`. The library jumps back here when it fails, so
// everything this changes lives in the caller.
bool read(jpeg_decompress_struct& info, Failure& failure, std::FILE* file, Decoded& out, std::vector<JSAMPLE>& row)
{
    if (setjmp(failure.back))
        return false;
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    row.resize(static_cast<std::size_t>(out.width) * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        for (int x = 0; x < out.width; ++x)
            out.pixels.push_back(argb(255, row[3 * x], row[3 * x + 1], row[3 * x + 2]));
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

Decoded decodeJpeg(const std::string& path)
{
    const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw std::runtime_error("cannot open the file");
    jpeg_decompress_struct info{};
    Failure failure{};
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = failed;
    Decoded out;
    std::vector<JSAMPLE> row;
    const bool ok = read(info, failure, file.get(), out, row);
    jpeg_destroy_decompress(&info);
    if (!ok)
        throw std::runtime_error(std::string("cannot read the JPEG: ") + failure.message);
    return out;
}

} // namespace bake
