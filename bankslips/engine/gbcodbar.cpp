#include "bankslips/engine/gbcobranca.h"

namespace brexa::bankslips {

QString TgbCobCodBar::LinhaDigitavel() const {
    const QString& c = Codigo;
    if (c.size() != 44 || !SomenteDigitos(c))
        throw EgbErro(QStringLiteral("O código de barras '%1' deve ter 44 dígitos").arg(c));

    const QString campo1 = c.mid(0, 4) + c.mid(19, 5);
    const QString campo2 = c.mid(24, 10);
    const QString campo3 = c.mid(34, 10);
    const QString d1 = campo1 + Modulo10(campo1);
    const QString d2 = campo2 + Modulo10(campo2);
    const QString d3 = campo3 + Modulo10(campo3);

    QString linha;
    linha.reserve(54);
    linha += d1.left(5);
    linha += QLatin1Char('.');
    linha += d1.mid(5);
    linha += QLatin1Char(' ');
    linha += d2.left(5);
    linha += QLatin1Char('.');
    linha += d2.mid(5);
    linha += QLatin1Char(' ');
    linha += d3.left(5);
    linha += QLatin1Char('.');
    linha += d3.mid(5);
    linha += QLatin1Char(' ');
    linha += c.at(4);
    linha += QLatin1Char(' ');
    linha += c.mid(5, 14);
    return linha;
}

QString TgbCobCodBar::GerarBarras() const {
    static const char* const padroes[10] = {"00110", "10001", "01001", "11000", "00101",
                                            "10100", "01100", "00011", "10010", "01010"};
    if (!SomenteDigitos(Codigo)) return QStringLiteral("Erro");

    const QString digitos = Codigo.size() % 2 ? QLatin1Char('0') + Codigo : Codigo;
    QString barras;
    barras.reserve(4 + digitos.size() * 5 + 3);
    barras += QLatin1String("0000");
    for (qsizetype i = 0; i + 1 < digitos.size(); i += 2) {
        const char* barra = padroes[digitos.at(i).unicode() - '0'];
        const char* espaco = padroes[digitos.at(i + 1).unicode() - '0'];
        for (int k = 0; k < 5; ++k) {
            barras += QLatin1Char(barra[k]);
            barras += QLatin1Char(espaco[k]);
        }
    }
    barras += QLatin1String("100");
    return barras;
}

namespace {

// The word "Erro" in a 5 x 7 pixel lettering of its own, drawn without fonts so that the
// picture can be made under any application, a command-line one included.
QImage imagemErro(int altura) {
    static const char* const letras[3][7] = {
        {"11111", "10000", "10000", "11110", "10000", "10000", "11111"}, // E
        {"00000", "00000", "10110", "11001", "10000", "10000", "10000"}, // r
        {"00000", "00000", "01110", "10001", "10001", "10001", "01110"}, // o
    };
    static const int palavra[4] = {0, 1, 1, 2};
    constexpr int escala = 2;
    constexpr int margem = 2;
    constexpr int passo = 6 * escala; // five columns and one blank
    QImage imagem(margem * 2 + 4 * passo, altura, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    for (int l = 0; l < 4; ++l)
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 5; ++x)
                if (letras[palavra[l]][y][x] == '1')
                    for (int dy = 0; dy < escala; ++dy)
                        for (int dx = 0; dx < escala; ++dx)
                            imagem.setPixel(margem + l * passo + x * escala + dx, margem + y * escala + dy,
                                            qRgb(0, 0, 0));
    return imagem;
}

} // namespace

QImage TgbCobCodBar::Imagem() const {
    constexpr int altura = 50;
    const QString barras = GerarBarras();
    if (barras == QLatin1String("Erro")) return imagemErro(altura);

    int largura = 0;
    for (QChar e : barras)
        largura += e == QLatin1Char('1') ? 3 : 1;
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    int x = 0;
    for (qsizetype i = 0; i < barras.size(); ++i) {
        const int w = barras.at(i) == QLatin1Char('1') ? 3 : 1;
        if (i % 2 == 0) {
            for (int y = 0; y < altura; ++y) {
                auto* linha = reinterpret_cast<QRgb*>(imagem.scanLine(y));
                for (int k = 0; k < w; ++k)
                    linha[x + k] = qRgb(0, 0, 0);
            }
        }
        x += w;
    }
    return imagem;
}

} // namespace brexa::bankslips
