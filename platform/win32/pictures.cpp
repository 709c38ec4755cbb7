#include "platform/win32/pictures.h"

#include "art/pictures.h"

#include <wrl/client.h>

namespace platform::win32 {

using namespace ui;

using Microsoft::WRL::ComPtr;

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
    const UINT stride = width * sizeof(Pixel);
    if (FAILED(converter->CopyPixels(nullptr, stride, stride * height, reinterpret_cast<BYTE*>(surface.data()))))
        return {};
    return surface;
}

Pictures::Pictures(HMODULE module) : module_(module), decoder_([this] { decodeAll(); })
{
}

Pictures::~Pictures()
{
    decoder_.join();
}

void Pictures::decodeAll()
{
    const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    {
        ComPtr<IWICImagingFactory> factory;
        if (com)
            CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory));
        // art::pictures lists the start screen's banner first.
        for (Picture p : art::pictures) {
            Surface surface;
            // RT_RCDATA, spelt for the narrow call the names are made for.
            HRSRC found = factory ? FindResourceA(module_, art::fileOf(p), MAKEINTRESOURCEA(10)) : nullptr;
            HGLOBAL loaded = found ? LoadResource(module_, found) : nullptr;
            // Resources stay mapped for the life of the module; nothing to free.
            if (const void* bytes = loaded ? LockResource(loaded) : nullptr)
                surface = decode(*factory.Get(), bytes, SizeofResource(module_, found));
            const std::lock_guard lock(mutex_);
            decoded_[static_cast<std::size_t>(p)] = std::move(surface);
            done_[static_cast<std::size_t>(p)] = true;
            decodedOne_.notify_all();
        }
    }
    if (com)
        CoUninitialize();
    // Picture::None, and whatever could not be decoded, stays empty.
    const std::lock_guard lock(mutex_);
    done_.fill(true);
    decodedOne_.notify_all();
}

const Surface& Pictures::picture(Picture which)
{
    const auto i = static_cast<std::size_t>(which);
    std::unique_lock lock(mutex_);
    decodedOne_.wait(lock, [&] { return done_[i]; });
    return decoded_[i];
}

} // namespace platform::win32
