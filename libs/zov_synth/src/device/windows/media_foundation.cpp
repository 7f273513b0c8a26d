// Media Foundation, which converts the rate of a WASAPI stream, loaded when first called for. The N and KN
// editions of Windows lack it until the host installs it, and Windows will not start a program that imports
// a missing DLL: so RtAudio's calls into it land here, and without it every stream runs at its device's own
// rate, which needs no conversion.
#include <mfapi.h>
#include <mfidl.h>

#include "device/rate_conversion.h"
#include "zov_platform/win32.h"

namespace zov::synth::audio {
namespace {

HMODULE media_foundation() {
  static const HMODULE module = LoadLibraryExW(L"mfplat.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  return module;
}

template <class Function>
Function* entry(const char* name) {
  const HMODULE module = media_foundation();
  return module ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                : nullptr;
}

}  // namespace

bool system_converts_rates() {
  return media_foundation() != nullptr;
}

}  // namespace zov::synth::audio

using zov::synth::audio::entry;

// Each fails as Media Foundation itself does when it is not there, and leaves no object behind.
extern "C" {

HRESULT WINAPI MFStartup(ULONG version, DWORD flags) {
  static auto* const call = entry<decltype(MFStartup)>("MFStartup");
  return call ? call(version, flags) : E_NOTIMPL;
}

HRESULT WINAPI MFShutdown() {
  static auto* const call = entry<decltype(MFShutdown)>("MFShutdown");
  return call ? call() : E_NOTIMPL;
}

HRESULT WINAPI MFCreateMediaType(IMFMediaType** type) {
  static auto* const call = entry<decltype(MFCreateMediaType)>("MFCreateMediaType");
  if (call) return call(type);
  *type = nullptr;
  return E_NOTIMPL;
}

HRESULT WINAPI MFCreateMemoryBuffer(DWORD length, IMFMediaBuffer** buffer) {
  static auto* const call = entry<decltype(MFCreateMemoryBuffer)>("MFCreateMemoryBuffer");
  if (call) return call(length, buffer);
  *buffer = nullptr;
  return E_NOTIMPL;
}

HRESULT WINAPI MFCreateSample(IMFSample** sample) {
  static auto* const call = entry<decltype(MFCreateSample)>("MFCreateSample");
  if (call) return call(sample);
  *sample = nullptr;
  return E_NOTIMPL;
}

}  // extern "C"
