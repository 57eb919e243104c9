#pragma once

#include "core/platform.h"

// Shows the busy mouse pointer for as long as it lives.
class BusyPointer {
public:
    explicit BusyPointer(Platform &platform) : m_platform(platform) { m_platform.SetBusy(true); }
    ~BusyPointer() { m_platform.SetBusy(false); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

private:
    Platform &m_platform;
};
