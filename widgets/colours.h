#pragma once

#include <QColor>

// A colour written as a blue-green-red value, 0x00BBGGRR: blue in the high
// byte, red in the low one, as the windows' layouts give their colours.
inline QColor fromBgr(unsigned bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
