// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/win32/accessibility.h"

#include <initguid.h>  // defines the property GUIDs that oleacc.h declares
#include <oleacc.h>

bool SetAccessibleName(HWND control, const std::wstring& name) {
  IAccPropServices* services = nullptr;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
    return false;
  }
  // The service keeps the name with the window until the window is destroyed.
  const HRESULT result =
      services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                               PROPID_ACC_NAME, name.c_str());
  services->Release();
  return SUCCEEDED(result);
}
