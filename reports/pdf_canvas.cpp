#include "reports/pdf_canvas.h"

#include <hpdf_error.h>

#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char* const font_files[3] = {
    "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf"};

std::string library_error_text(HPDF_STATUS error, HPDF_STATUS detail)
{
    const char* meaning = nullptr;
    switch (error) {
    case HPDF_FAILD_TO_ALLOC_MEM:
        meaning = "out of memory";
        break;
    case HPDF_FILE_IO_ERROR:
    case HPDF_FILE_OPEN_ERROR:
        meaning = "a file could not be read or written";
        break;
    case HPDF_TTF_CANNOT_EMBEDDING_FONT:
        meaning = "the font may not be embedded";
        break;
    case HPDF_TTF_INVALID_CMAP:
    case HPDF_TTF_INVALID_FOMAT:
    case HPDF_TTF_MISSING_TABLE:
    case HPDF_INVALID_FONTDEF_DATA:
        meaning = "the font file is not a usable TrueType font";
        break;
    default:
        break;
    }
    char code[48];
    std::snprintf(code, sizeof code, "PDF library error 0x%04X (detail %u)", static_cast<unsigned>(error),
        static_cast<unsigned>(detail));
    return meaning ? std::string(code) + ": " + meaning : std::string(code);
}

}

fs::path report_font_folder()
{
    const fs::path newer = "/usr/share/fonts/truetype/liberation2";
    std::error_code ignored;
    if (fs::is_regular_file(newer / font_files[0], ignored))
        return newer;
    return "/usr/share/fonts/truetype/liberation";
}

void PdfCanvas::on_library_error(HPDF_STATUS error, HPDF_STATUS detail, void* user_data)
{
    auto* kept = static_cast<LibraryError*>(user_data);
    if (kept->error == HPDF_OK)
        *kept = LibraryError{error, detail};
}

PdfCanvas::PdfCanvas(const fs::path& font_folder)
{
    document_.reset(HPDF_New(&PdfCanvas::on_library_error, &error_));
    pdf_ = document_.get();
    if (!pdf_)
        throw ReportFailure("The PDF library could not start a document: out of memory");
    HPDF_SetCompressionMode(pdf_, HPDF_COMP_ALL);
    HPDF_UseUTFEncodings(pdf_);
    check("starting the document");
    for (int font = 0; font < 3; ++font)
        fonts_[font] = load_font(font_folder / font_files[font], "loading the report fonts");
}

void PdfCanvas::check(const char* step)
{
    if (error_.error == HPDF_OK)
        return;
    const LibraryError error = error_;
    error_ = LibraryError{};
    HPDF_ResetError(pdf_);
    throw ReportFailure(library_error_text(error.error, error.detail) + ", while " + step);
}

HPDF_Font PdfCanvas::load_font(const fs::path& file, const char* step)
{
    std::error_code ignored;
    if (!fs::is_regular_file(file, ignored))
        throw ReportFailure("The report font " + file.string() + " is missing; install the Liberation fonts");
    const char* name = HPDF_LoadTTFontFromFile(pdf_, file.string().c_str(), HPDF_TRUE);
    check(step);
    HPDF_Font font = HPDF_GetFont(pdf_, name, "UTF-8");
    check(step);
    return font;
}

void PdfCanvas::new_page(PageTurn turn)
{
    end_text();
    page_ = HPDF_AddPage(pdf_);
    check("adding a page");
    HPDF_Page_SetSize(page_, HPDF_PAGE_SIZE_LETTER,
        turn == PageTurn::Landscape ? HPDF_PAGE_LANDSCAPE : HPDF_PAGE_PORTRAIT);
    check("sizing a page");
    page_width_ = HPDF_Page_GetWidth(page_);
    page_height_ = HPDF_Page_GetHeight(page_);
    ++page_count_;
}

void PdfCanvas::set_font(ReportFont font, double size)
{
    HPDF_Page_SetFontAndSize(page_, fonts_[static_cast<int>(font)], static_cast<HPDF_REAL>(size));
    check("choosing a font");
}

void PdfCanvas::begin_text()
{
    if (in_text_)
        return;
    HPDF_Page_BeginText(page_);
    check("drawing text");
    in_text_ = true;
}

void PdfCanvas::end_text()
{
    if (!in_text_)
        return;
    in_text_ = false;
    HPDF_Page_EndText(page_);
    check("finishing a page");
}

void PdfCanvas::draw_left(double x, double y, std::string_view text)
{
    begin_text();
    HPDF_Page_TextOut(page_, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(y), library_text(text));
    check("drawing text");
}

void PdfCanvas::draw_centred(double x, double y, std::string_view text)
{
    draw_left(x - text_width(text) / 2.0, y, text);
}

double PdfCanvas::text_width(std::string_view text)
{
    const double width = HPDF_Page_TextWidth(page_, library_text(text));
    check("measuring text");
    return width;
}

std::string PdfCanvas::save()
{
    end_text();
    HPDF_SaveToStream(pdf_);
    check("saving the document");
    std::string bytes(HPDF_GetStreamSize(pdf_), '\0');
    HPDF_UINT32 size = static_cast<HPDF_UINT32>(bytes.size());
    HPDF_ReadFromStream(pdf_, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    if (error_.error == HPDF_STREAM_EOF) {
        error_ = LibraryError{};
        HPDF_ResetError(pdf_);
    }
    check("saving the document");
    bytes.resize(size);
    return bytes;
}

const char* PdfCanvas::library_text(std::string_view text)
{
    // A four-byte sequence starts with 0xF0 to 0xF7 and is followed by three continuation
    // bytes; it becomes U+FFFD.
    text_buffer_.clear();
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) >= 0xF0) {
            text_buffer_ += "\xEF\xBF\xBD";
            ++i;
            while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
                ++i;
        } else {
            text_buffer_ += text[i++];
        }
    }
    return text_buffer_.c_str();
}
