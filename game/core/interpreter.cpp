// The interpreter: walks the program box line by line and hands each command
// word to the rules of the current mission.

#include "game/core/vorun.h"

#include "game/core/gamewindows.h"

namespace {

const QString commandWords[] = {
    QStringLiteral("AVANZARI"), QStringLiteral("AVANZARD"), QStringLiteral("HACEFOTO"),
    QStringLiteral("HACEGIRO"), QStringLiteral("RECOGEOB"), QStringLiteral("SUELTAOB"),
};

// The length of the character at index i, a pair of surrogates counting as one.
qsizetype characterLength(QStringView text, qsizetype i)
{
    return (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        ? 2 : 1;
}

// The first n characters of a line, counting a character outside the basic
// plane as one, as the player sees it.
QString firstCharacters(QStringView line, int n)
{
    qsizetype end = 0;
    for (int count = 0; count < n && end < line.size(); ++count)
        end += characterLength(line, end);
    return line.left(end).toString();
}

// The command word a line holds, or an empty text when it holds none.
QString commandOf(QStringView line)
{
    const QString palabra = firstCharacters(line, 8).toUpper();
    for (const QString &word : commandWords) {
        if (palabra == word)
            return word;
    }
    return QString();
}

} // namespace

void Vorun::Command1_Click()
{
    if (programRunning)
        return;
    programRunning = true;
    setTimer1(false);

    // The program is read once, at the click. A line ends at a carriage return;
    // the return and the one character after it are dropped together.
    const QString resto = programText;
    bool desconocido = false;
    qint16 resultado = pendiente;
    qsizetype pos = 0;
    while (pos < resto.size() && !desconocido && resultado == pendiente) {
        const qsizetype salto = resto.indexOf(QLatin1Char('\r'), pos);
        const qsizetype end = salto < 0 ? resto.size() : salto;
        const QString comando = commandOf(QStringView(resto).mid(pos, end - pos));
        if (comando.isEmpty())
            desconocido = true;
        else
            resultado = Comprueba(comando, mision);
        if (salto < 0)
            pos = resto.size();
        else if (salto + 1 < resto.size())
            pos = salto + 1 + characterLength(resto, salto + 1);
        else
            pos = salto + 1;
    }

    if (desconocido)
        PonMensaje(QStringLiteral("Error en el programa!!! No se pudo completar la misión"));
    else if (resultado == completada)
        successSteps();
    else if (resultado != fallida)
        PonMensaje(QStringLiteral("La misión no ha sido completada con éxito"));

    Reiniciar(mision);
    setTimer1(true);
    programRunning = false;
}

void Vorun::successSteps()
{
    Exito(missionText(mision) + QStringLiteral("   Completada con Éxito!!!"), mision);
    if (mision >= 5) {
        windows.playFinale();
        mision = 1;
        PreparaMision(1);
    } else {
        mision = mision + 1;
        PreparaMision(mision);
    }
}
