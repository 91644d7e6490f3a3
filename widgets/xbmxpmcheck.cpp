#include "widgets/xbmxpmcheck.h"

namespace xbmxpmcheck {

bool cutShort(const QByteArray &data)
{
    qsizetype at = data.indexOf('{');
    if (at < 0)
        return true;
    // Braces inside the strings of an XPM file's pixels, or inside comments,
    // close nothing.
    while (++at < data.size()) {
        if (data[at] == '}')
            return false;
        if (data[at] == '"')
            at = data.indexOf('"', at + 1);
        else if (data.mid(at, 2) == "/*" && (at = data.indexOf("*/", at + 2)) >= 0)
            ++at;
        if (at < 0)
            return true;
    }
    return true;
}

} // namespace xbmxpmcheck
