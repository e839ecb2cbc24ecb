#include "platform/JpegDecoder.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <utility>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/ImageCodec.h"

namespace platform {
namespace {

// Huffman-coded data spends at least one bit on every 8 x 8 block of every component.
constexpr std::uint64_t kMaxBlocksPerByte = 8;
// Each scan is one more pass over the blocks it covers, even one whose data is a few bytes.
// libjpeg's own progressions take 10 scans (colour) and 6 (greyscale), a thorough successive
// approximation sending every band of every component in four bit planes 20; a file past this
// is refused as its next scan starts.
constexpr int kMaxScans = 32;
// A refinement scan visits every coefficient of its band in every block however little data it
// has, so the coefficients all the scans decode are bounded too, in passes over every coefficient
// of the picture: libjpeg's progressions make about 3, four bit planes to every band 4. Together
// the two keep the slowest file of 1 MB to about 7 times a baseline picture of its size.
constexpr std::uint64_t kMaxCoefficientPasses = 8;
constexpr std::uint64_t kCoefficientsPerBlock = DCTSIZE2;

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// What the scans read so far may still decode.
struct ScanBudget {
    // First, as libjpeg hands back its address.
    jpeg_progress_mgr manager;
    int scans;
    std::uint64_t coefficients;
};

void onJpegError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// Entropy-coded data that stops at a marker before the rows are done fails rather than
// filling the remaining rows with grey; other warnings pass silently.
void onJpegMessage(j_common_ptr info, int level)
{
    if (level < 0 && info->err->msg_code == JWRN_HIT_MARKER) {
        onJpegError(info);
    }
}

void ignoreSource(j_decompress_ptr)
{
}

// The whole file is in the buffer from the start, so a request for more means it ends early.
boolean failAtEnd(j_decompress_ptr info)
{
    ERREXIT(info, JERR_INPUT_EOF);
    return FALSE;
}

void skipInput(j_decompress_ptr info, long count)
{
    jpeg_source_mgr* source = info->src;
    if (count <= 0) {
        return;
    }
    if (static_cast<unsigned long>(count) > source->bytes_in_buffer) {
        failAtEnd(info);
    }
    source->next_input_byte += count;
    source->bytes_in_buffer -= static_cast<std::size_t>(count);
}

void useMemorySource(const std::vector<unsigned char>& bytes, jpeg_decompress_struct& info, jpeg_source_mgr& source)
{
    source.next_input_byte = bytes.data();
    source.bytes_in_buffer = bytes.size();
    source.init_source = ignoreSource;
    source.fill_input_buffer = failAtEnd;
    source.skip_input_data = skipInput;
    source.resync_to_restart = jpeg_resync_to_restart;
    source.term_source = ignoreSource;
    info.src = &source;
}

std::uint64_t blocksOf(const jpeg_component_info& component)
{
    return std::uint64_t(component.width_in_blocks) * component.height_in_blocks;
}

std::uint64_t blocksOfPicture(const jpeg_decompress_struct& info)
{
    std::uint64_t blocks = 0;
    for (int c = 0; c < info.num_components; ++c) {
        blocks += blocksOf(info.comp_info[c]);
    }
    return blocks;
}

// Whether the file is long enough for one bit per block. Arithmetic-coded files, which may spend
// less, are held to the same measure.
bool dataCanHoldRows(const std::vector<unsigned char>& bytes, const jpeg_decompress_struct& info)
{
    return blocksOfPicture(info) <= kMaxBlocksPerByte * bytes.size();
}

// The coefficients the scan now read will decode: its band (all 64 in a sequential scan) in every
// block of its components. libjpeg has checked the band before the scan's first row is asked for.
std::uint64_t coefficientsOfScan(const jpeg_decompress_struct& info)
{
    const std::uint64_t band = info.progressive_mode ? std::uint64_t(info.Se - info.Ss + 1) : kCoefficientsPerBlock;
    std::uint64_t blocks = 0;
    for (int c = 0; c < info.comps_in_scan; ++c) {
        blocks += blocksOf(*info.cur_comp_info[c]);
    }
    return band * blocks;
}

// libjpeg reports before each row it decodes, so a scan past either limit fails before its data.
void onJpegProgress(j_common_ptr common)
{
    const j_decompress_ptr info = reinterpret_cast<j_decompress_ptr>(common);
    ScanBudget* budget = reinterpret_cast<ScanBudget*>(common->progress);
    if (info->input_scan_number == budget->scans) {
        return;
    }
    budget->scans = info->input_scan_number;
    const std::uint64_t coefficients = coefficientsOfScan(*info);
    if (budget->scans > kMaxScans || coefficients > budget->coefficients) {
        onJpegError(common);
    }
    budget->coefficients -= coefficients;
}

void useScanBudget(jpeg_decompress_struct& info, ScanBudget& budget)
{
    budget.manager = jpeg_progress_mgr{};
    budget.manager.progress_monitor = onJpegProgress;
    budget.scans = 0;
    budget.coefficients = kMaxCoefficientPasses * kCoefficientsPerBlock * blocksOfPicture(info);
    info.progress = &budget.manager;
}

// Only plain C objects live between setjmp and a possible longjmp; the caller owns the pixels.
bool decodeInto(const std::vector<unsigned char>& bytes, const ImageLimit& limit, jpeg_decompress_struct& info,
                ScanBudget& budget, Pixels& pixels)
{
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        return false;
    }
    if (info.image_width > static_cast<JDIMENSION>(limit.width)
        || info.image_height > static_cast<JDIMENSION>(limit.height) || !dataCanHoldRows(bytes, info)) {
        return false;
    }
    useScanBudget(info, budget);
    info.out_color_space = JCS_EXT_RGBA;
    // A file of several scans is read whole here, before the first row comes out.
    jpeg_start_decompress(&info);
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 4;
    pixels.rgba.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.rgba.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    pixels.width = static_cast<int>(info.output_width);
    pixels.height = static_cast<int>(info.output_height);
    return true;
}

}

bool JpegDecoder::decode(const std::vector<unsigned char>& bytes, const ImageLimit& limit, Pixels& out)
{
    jpeg_decompress_struct info;
    JpegError error;
    jpeg_source_mgr source;
    ScanBudget budget;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = onJpegError;
    error.manager.emit_message = onJpegMessage;
    Pixels pixels;
    if (setjmp(error.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    useMemorySource(bytes, info, source);
    const bool decoded = decodeInto(bytes, limit, info, budget, pixels);
    jpeg_destroy_decompress(&info);
    if (decoded) {
        out = std::move(pixels);
    }
    return decoded;
}

}
