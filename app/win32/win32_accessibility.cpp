// SPDX-License-Identifier: GPL-3.0-or-later
// The names and descriptions a screen reader reads, kept with the control by the system's service.
#include "app/win32/win32_accessibility.h"

#include <initguid.h>  // defines the property GUIDs that oleacc.h declares
#include <oleacc.h>

namespace {

bool SetAccessibleText(HWND control, const MSAAPROPID& property, const std::wstring& text) {
  IAccPropServices* services = nullptr;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
    return false;
  }
  // The service keeps the text with the window until it is replaced or the window destroyed.
  const HRESULT result = services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT),
                                                  CHILDID_SELF, property, text.c_str());
  services->Release();
  return SUCCEEDED(result);
}

}  // namespace

bool SetAccessibleName(HWND control, const std::wstring& name) {
  return SetAccessibleText(control, PROPID_ACC_NAME, name);
}

bool SetAccessibleDescription(HWND control, const std::wstring& description) {
  return SetAccessibleText(control, PROPID_ACC_DESCRIPTION, description);
}
