#include "report/BarCode.h"

#include <QCoreApplication>

#include <memory>
#include <zint.h>

namespace brexa::report {

std::vector<QRectF> barCodeBars(Symbology symbology, const QString& data, const QRectF& areaMm,
                                double moduleMm) {
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> s(ZBarcode_Create(), ZBarcode_Delete);
    if (!s) throw ReportError(QObject::tr("Não foi possível gerar o código de barras."));
    const QByteArray bytes = data.toUtf8();
    if (symbology == Symbology::Interleaved2of5) {
        for (char c : bytes)
            if (c < '0' || c > '9')
                throw ReportError(
                    QObject::tr("Código de barras \"%1\": o padrão 2 de 5 intercalado aceita apenas dígitos.")
                        .arg(data));
        s->symbology = BARCODE_C25INTER;
    } else {
        s->symbology = BARCODE_QRCODE;
        s->input_mode = UNICODE_MODE;
    }
    s->show_hrt = 0;
    if (bytes.isEmpty()) throw ReportError(QObject::tr("Código de barras sem dados."));
    const int r = ZBarcode_Encode_and_Buffer_Vector(
        s.get(), reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size()), 0);
    if (r >= ZINT_ERROR || !s->vector || s->width <= 0)
        throw ReportError(
            QObject::tr("Código de barras \"%1\" inválido: %2").arg(data, QString::fromLatin1(s->errtxt)));

    // The vector's unit is a fixed fraction of a module; scale it to millimetres.
    const double unidadesPorModulo = double(s->vector->width) / s->width;
    const bool linear = symbology == Symbology::Interleaved2of5;
    double modulo = moduleMm;
    if (modulo <= 0) {
        const double lado = linear ? areaMm.width() : std::min(areaMm.width(), areaMm.height());
        modulo = lado / s->width;
    }
    const double escala = modulo / unidadesPorModulo;
    std::vector<QRectF> barras;
    for (const zint_vector_rect* q = s->vector->rectangles; q; q = q->next) {
        if (linear)
            barras.emplace_back(areaMm.left() + q->x * escala, areaMm.top(), q->width * escala,
                                areaMm.height());
        else
            barras.emplace_back(areaMm.left() + q->x * escala, areaMm.top() + q->y * escala,
                                q->width * escala, q->height * escala);
    }
    return barras;
}

} // namespace brexa::report
