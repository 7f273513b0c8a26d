#include "zov_platform/dialogs.h"

#include <shobjidl.h>
#include <wrl/client.h>

#include "com.h"
#include "zov_platform/win32.h"

namespace zov::platform {
namespace {

using namespace win32;
using Microsoft::WRL::ComPtr;
using Pick = DialogRequest::Pick;

void set_filters(IFileDialog& dialog, const std::vector<FileFilter>& filters) {
  if (filters.empty()) return;
  std::vector<std::pair<std::wstring, std::wstring>> texts;
  for (const auto& filter : filters)
    texts.emplace_back(wide(filter.name), wide("*." + join(filter.extensions, ";*.")));
  std::vector<COMDLG_FILTERSPEC> types;
  for (const auto& [name, patterns] : texts) types.push_back({name.c_str(), patterns.c_str()});
  dialog.SetFileTypes(static_cast<UINT>(types.size()), types.data());
  if (!filters[0].extensions.empty()) dialog.SetDefaultExtension(wide(filters[0].extensions[0]).c_str());
}

void prepare(IFileDialog& dialog, const DialogRequest& request) {
  FILEOPENDIALOGOPTIONS options = 0;
  dialog.GetOptions(&options);
  options |= FOS_FORCEFILESYSTEM | FOS_NOCHANGEDIR;
  if (request.pick == Pick::files) options |= FOS_ALLOWMULTISELECT;
  if (request.pick == Pick::folder) options |= FOS_PICKFOLDERS;
  dialog.SetOptions(options);
  if (!request.title.empty()) dialog.SetTitle(wide(request.title).c_str());
  dialog.SetFileName(wide(request.file_name).c_str());
  set_filters(dialog, request.filters);

  ComPtr<IShellItem> folder;
  if (!request.folder.empty() &&
      SUCCEEDED(SHCreateItemFromParsingName(wide(shell_path(request.folder)).c_str(), nullptr,
                                            IID_PPV_ARGS(&folder)))) {
    dialog.SetFolder(folder.Get());
  }
}

void add_path(std::vector<std::string>& paths, IShellItem& item) {
  PWSTR text = nullptr;
  if (SUCCEEDED(item.GetDisplayName(SIGDN_FILESYSPATH, &text))) paths.push_back(narrow(text));
  CoTaskMemFree(text);
}

std::vector<std::string> chosen_paths(const ComPtr<IFileDialog>& dialog) {
  std::vector<std::string> paths;
  ComPtr<IFileOpenDialog> opening;
  ComPtr<IShellItemArray> items;
  ComPtr<IShellItem> item;
  if (SUCCEEDED(dialog.As(&opening)) && SUCCEEDED(opening->GetResults(&items))) {
    for (DWORD i = 0; SUCCEEDED(items->GetItemAt(i, item.ReleaseAndGetAddressOf())); ++i)
      add_path(paths, *item.Get());
  } else if (SUCCEEDED(dialog->GetResult(&item))) {
    add_path(paths, *item.Get());
  }
  return paths;
}

}  // namespace

std::vector<std::string> native_dialog(const DialogRequest& request) {
  const ComScope com;
  const auto& kind = request.pick == Pick::file_to_save ? CLSID_FileSaveDialog : CLSID_FileOpenDialog;
  ComPtr<IFileDialog> dialog;
  if (FAILED(CoCreateInstance(kind, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog)))) return {};
  prepare(*dialog.Get(), request);
  if (FAILED(dialog->Show(reinterpret_cast<HWND>(request.parent)))) return {};
  return chosen_paths(dialog);
}

// A dialog shown from another thread ends there, and the system then activates its owner on the owner's
// thread, in its own time: the owner may hear that it is active and has the keyboard before it is the window
// in front. SDL, under the programs' windows, counts the keyboard as the window's only when it hears so while
// the window is in front, and gives the keys that come while it counts none as the keyboard's to no window:
// the window would take clicks and no key. So the window is brought to the front here, on its own thread, and
// its keyboard focus taken again while it is there.
void after_dialog(std::uintptr_t parent) {
  const auto window = reinterpret_cast<HWND>(parent);
  if (window == nullptr || !IsWindow(window)) return;
  if (const HWND front = GetForegroundWindow(); front != nullptr && front != window) {
    DWORD process = 0;
    GetWindowThreadProcessId(front, &process);
    if (process != GetCurrentProcessId()) return;
  }
  SetForegroundWindow(window);
  SetFocus(nullptr);
  SetFocus(window);
}

}  // namespace zov::platform
