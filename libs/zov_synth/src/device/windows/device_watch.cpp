// WASAPI's notices of its endpoints: a device unplugged, plugged in, switched off or made the default. The
// notices come on the system's threads, which must not be held up: they only wake a thread of ours, which
// lets a burst of them settle, lists what can be opened now and tells the streams it concerns.
#include <initguid.h>  // the property keys below are defined here
#include <mmdeviceapi.h>

#include <functiondiscoverykeys_devpkey.h>

#include <chrono>
#include <condition_variable>
#include <thread>

#include "device/device_watch.h"
#include "zov_platform/win32.h"

namespace zov::synth::audio {
namespace {

using namespace std::chrono_literals;

// One change is told as a few notices in a row: a device's new state, then the new default.
constexpr auto settle_time = 300ms;

// Holds one reference of a COM object.
template <class Interface>
class Held {
 public:
  Held() = default;
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  ~Held() {
    if (object_) object_->Release();
  }

  Interface** put() { return &object_; }
  Interface* operator->() const { return object_; }
  Interface& operator*() const { return *object_; }

 private:
  Interface* object_ = nullptr;
};

// The name that RtAudio lists the device by.
std::optional<std::string> name_of(IMMDevice& device) {
  Held<IPropertyStore> properties;
  if (FAILED(device.OpenPropertyStore(STGM_READ, properties.put()))) return std::nullopt;
  PROPVARIANT value;
  PropVariantInit(&value);
  std::optional<std::string> name;
  if (SUCCEEDED(properties->GetValue(PKEY_Device_FriendlyName, &value)) && value.vt == VT_LPWSTR) {
    name = win32::narrow(value.pwszVal);
  }
  PropVariantClear(&value);
  return name;
}

// None when the list cannot be read whole, since a device left out would count as gone.
std::optional<Endpoints> endpoints_of(IMMDeviceEnumerator& system, EDataFlow flow) {
  Held<IMMDeviceCollection> collection;
  UINT count = 0;
  if (FAILED(system.EnumAudioEndpoints(flow, DEVICE_STATE_ACTIVE, collection.put())) ||
      FAILED(collection->GetCount(&count)))
    return std::nullopt;
  Endpoints endpoints;
  for (UINT index = 0; index < count; ++index) {
    Held<IMMDevice> device;
    if (FAILED(collection->Item(index, device.put()))) return std::nullopt;
    auto name = name_of(*device);
    if (!name) return std::nullopt;
    endpoints.active.push_back(std::move(*name));
  }
  Held<IMMDevice> chosen;  // none at all is an answer too
  if (SUCCEEDED(system.GetDefaultAudioEndpoint(flow, eConsole, chosen.put()))) {
    endpoints.default_device = name_of(*chosen);
  }
  return endpoints;
}

std::optional<DevicePicture> picture_of(IMMDeviceEnumerator& system) {
  auto output = endpoints_of(system, eRender);
  auto input = endpoints_of(system, eCapture);
  if (!output || !input) return std::nullopt;
  return DevicePicture{.output = std::move(*output), .input = std::move(*input)};
}

class SystemWatch;

// A COM object is let go through its interface's Release, never deleted through it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class Notices final : public IMMNotificationClient {
 public:
  explicit Notices(SystemWatch& watch) : watch_(watch) {}

  // It lives as long as the thread that registered it, which is the process: the count is only for COM.
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (id == __uuidof(IUnknown) || id == __uuidof(IMMNotificationClient)) {
      *object = static_cast<IMMNotificationClient*>(this);
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }

  HRESULT STDMETHODCALLTYPE OnDeviceStateChanged(LPCWSTR, DWORD) override { return changed(); }
  HRESULT STDMETHODCALLTYPE OnDeviceAdded(LPCWSTR) override { return changed(); }
  HRESULT STDMETHODCALLTYPE OnDeviceRemoved(LPCWSTR) override { return changed(); }
  // The player plays as a program does, not as a call or a chat.
  HRESULT STDMETHODCALLTYPE OnDefaultDeviceChanged(EDataFlow, ERole role, LPCWSTR) override {
    return role == eConsole ? changed() : S_OK;
  }
  HRESULT STDMETHODCALLTYPE OnPropertyValueChanged(LPCWSTR, const PROPERTYKEY) override { return S_OK; }

 private:
  HRESULT changed();

  SystemWatch& watch_;
};
#pragma GCC diagnostic pop

// For the whole process, from the first stream that is watched; never destroyed, as the system may still
// call its notices while the process ends.
class SystemWatch {
 public:
  static SystemWatch& get() {
    static SystemWatch* const watch = [] {
      auto* made = new SystemWatch;
      // Kept, never detached: a detached thread that ends, as this one does when the devices cannot be
      // watched, can leave a thread that starts at that moment with nothing to run.
      made->thread_ = std::thread([made] { made->run(); });
      return made;
    }();
    return *watch;
  }

  void changed() {
    {
      const std::lock_guard lock(mutex_);
      pending_ = true;
    }
    wake_.notify_one();
  }

  DeviceWatchers watchers;

 private:
  void run() {
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) return;
    Held<IMMDeviceEnumerator> system;
    if (FAILED(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL,
                                __uuidof(IMMDeviceEnumerator), reinterpret_cast<void**>(system.put()))))
      return;
    Notices notices(*this);
    if (FAILED(system->RegisterEndpointNotificationCallback(&notices))) return;
    for (;;) {
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return pending_; });
      }
      std::this_thread::sleep_for(settle_time);
      {
        const std::lock_guard lock(mutex_);
        pending_ = false;
      }
      if (const auto picture = picture_of(*system)) watchers.tell(*picture);
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  bool pending_ = false;
  std::thread thread_;
};

HRESULT Notices::changed() {
  watch_.changed();
  return S_OK;
}

class Ticket final : public DeviceWatchTicket {
 public:
  explicit Ticket(DeviceWatchers::Id id) : id_(id) {}
  ~Ticket() override { SystemWatch::get().watchers.remove(id_); }

 private:
  DeviceWatchers::Id id_;
};

}  // namespace

std::unique_ptr<DeviceWatchTicket> watch_device(const WatchedStream& stream, StreamCallback& callback) {
  return std::make_unique<Ticket>(SystemWatch::get().watchers.add(stream, callback));
}

}  // namespace zov::synth::audio
