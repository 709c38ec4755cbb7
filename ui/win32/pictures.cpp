/*
 * Turns the picture resources embedded in the module into surfaces on first request and keeps each
 * one. Picture looks up the resource by the name art::fileOf gives. Decode then runs it through a
 * WIC stream, decoder, first frame and a converter to 32-bit BGRA before copying the pixels into a
 * new surface. The imaging factory is made on first need and shared by every later decode.
 */
#include "ui/win32/pictures.h"

#include "art/pictures.h"

namespace ui::win32 {

using Microsoft::WRL::ComPtr;

// Any failing step returns an empty surface; only frame 0 is read.
Surface decode(IWICImagingFactory& factory, const void* bytes, DWORD size)
{
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    UINT width = 0, height = 0;
    if (FAILED(factory.CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(bytes)), size)) ||
        FAILED(factory.CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) ||
        FAILED(decoder->GetFrame(0, &frame)) || FAILED(factory.CreateFormatConverter(&converter)) ||
        // Straight (not premultiplied) blue, green, red, alpha: in memory
        // the same bytes as the surface's 0xAARRGGBB.
        FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                     WICBitmapPaletteTypeCustom)) ||
        FAILED(converter->GetSize(&width, &height)))
        return {};
    Surface surface(static_cast<int>(width), static_cast<int>(height));
    // Rows are packed with no padding, as in the surface, so a picture 100 pixels wide gives 400
    // bytes a row.
    const UINT stride = width * sizeof(Pixel);
    if (FAILED(converter->CopyPixels(nullptr, stride, stride * height, reinterpret_cast<BYTE*>(surface.data()))))
        return {};
    return surface;
}

const Surface& Pictures::picture(Picture which)
{
    std::optional<Surface>& slot = decoded_[static_cast<std::size_t>(which)];
    if (slot)
        return *slot;
    // The slot is filled with an empty surface before any step that can fail, so a picture that
    // cannot be found or decoded is never tried again.
    slot.emplace();
    const char* name = art::fileOf(which);
    if (!name)
        return *slot;
    if (!factory_ && FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                             IID_PPV_ARGS(&factory_))))
        return *slot;
    // Resources stay mapped for the life of the module; nothing to free.
    // RT_RCDATA, spelt for the narrow call the names are made for.
    HRSRC found = FindResourceA(module_, name, MAKEINTRESOURCEA(10));
    HGLOBAL loaded = found ? LoadResource(module_, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (bytes)
        *slot = decode(*factory_.Get(), bytes, SizeofResource(module_, found));
    return *slot;
}

} // namespace ui::win32
