#include "widgets/fonts.h"

#include <QApplication>

namespace fonts {

namespace {

struct Face
{
    const char *family;
    const char *face;
    QFont::Weight regularWeight;
};

// Liberation Sans has Arial's metrics; Lato Black is as heavy as Arial Black;
// Liberation Sans Narrow Bold is a narrow, heavy face that, like Impact, fits
// two lines where the windows give Impact room for two.
const Face faces[] = {
    {"Arial", "Liberation Sans", QFont::Normal},
    {"MS Sans Serif", "Liberation Sans", QFont::Normal},
    {"Arial Black", "Lato", QFont::Black},
    {"Impact", "Liberation Sans Narrow", QFont::Bold},
};

const Face *find(const QString &family)
{
    for (const Face &face : faces) {
        if (family == QLatin1String(face.family))
            return &face;
    }
    return nullptr;
}

} // namespace

QString faceFor(const QString &family)
{
    const Face *face = find(family);
    return face ? QString::fromLatin1(face->face) : family;
}

QFont gameFont(const QString &family, qreal points, int style)
{
    const Face *face = find(family);
    QFont font(faceFor(family));
    // A point is 20 twips, so 4/3 of a pixel at 15 twips a pixel.
    font.setPixelSize(qMax(1, qRound(points * 4.0 / 3.0)));
    QFont::Weight weight = face ? face->regularWeight : QFont::Normal;
    if ((style & Bold) && weight < QFont::Bold)
        weight = QFont::Bold;
    font.setWeight(weight);
    font.setItalic(style & Italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void install()
{
    for (const Face &face : faces)
        QFont::insertSubstitution(QString::fromLatin1(face.family), QString::fromLatin1(face.face));
    QApplication::setFont(gameFont(QStringLiteral("MS Sans Serif"), 8.25));
}

} // namespace fonts
