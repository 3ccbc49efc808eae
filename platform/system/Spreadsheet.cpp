#include "system/Spreadsheet.h"

#include <QDate>
#include <QDateTime>
#include <QFile>

#include <stdexcept>
#include <xlsxwriter.h>

namespace brexa {

namespace {

lxw_datetime paraExcel(const QDate& data, const QTime& hora) {
    return {data.year(), data.month(),  data.day(),
            hora.hour(), hora.minute(), hora.second() + hora.msec() / 1000.0};
}

// A sheet keeps 15 significant digits of a number.
constexpr qint64 kMaiorInteiroExato = 999'999'999'999'999;

bool inteiroLongo(const QVariant& valor) {
    if (valor.typeId() == QMetaType::ULongLong || valor.typeId() == QMetaType::ULong)
        return valor.toULongLong() > quint64(kMaiorInteiroExato);
    if (valor.typeId() != QMetaType::LongLong && valor.typeId() != QMetaType::Long) return false;
    const qint64 n = valor.toLongLong();
    return n > kMaiorInteiroExato || n < -kMaiorInteiroExato;
}

// The days a sheet's date can hold.
bool dataRepresentavel(const QDate& data) {
    return data.isValid() && data.year() >= 1900 && data.year() <= 9999;
}

bool numerico(const QVariant& valor) {
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

} // namespace

void GravaPlanilhaXlsx(const QString& arquivo, const Planilha& planilha) {
    lxw_workbook* livro = workbook_new(QFile::encodeName(arquivo).constData());
    if (!livro) throw std::runtime_error("Não foi possível criar a planilha.");
    const QByteArray nomeFolha = planilha.folha.toUtf8();
    lxw_worksheet* folha =
        workbook_add_worksheet(livro, nomeFolha.isEmpty() ? nullptr : nomeFolha.constData());
    if (!folha) {
        lxw_workbook_free(livro); // nothing written
        throw std::runtime_error("Nome de planilha inválido.");
    }
    lxw_format* formatoData = workbook_add_format(livro);
    format_set_num_format(formatoData, "dd/mm/yyyy");
    lxw_format* formatoDataHora = workbook_add_format(livro);
    format_set_num_format(formatoDataHora, "dd/mm/yyyy hh:mm:ss");
    lxw_format* formatoHora = workbook_add_format(livro);
    format_set_num_format(formatoHora, "hh:mm:ss");
    QList<lxw_format*> formatosNumero;
    for (const QString& codigo : planilha.formatos) {
        lxw_format* formato = nullptr;
        if (!codigo.isEmpty()) {
            formato = workbook_add_format(livro);
            format_set_num_format(formato, codigo.toUtf8().constData());
        }
        formatosNumero << formato;
    }

    for (int c = 0; c < planilha.cabecalho.size(); ++c)
        worksheet_write_string(folha, 0, lxw_col_t(c), planilha.cabecalho.at(c).toUtf8().constData(),
                               nullptr);

    for (int l = 0; l < planilha.linhas.size(); ++l) {
        const lxw_row_t linha = lxw_row_t(l + 1);
        const QVariantList& valores = planilha.linhas.at(l);
        for (int c = 0; c < valores.size(); ++c) {
            const QVariant& valor = valores.at(c);
            const lxw_col_t coluna = lxw_col_t(c);
            if (valor.isNull()) continue;
            if (valor.typeId() == QMetaType::Bool) {
                worksheet_write_boolean(folha, linha, coluna, valor.toBool(), nullptr);
            } else if (numerico(valor) && !inteiroLongo(valor)) {
                worksheet_write_number(folha, linha, coluna, valor.toDouble(), formatosNumero.value(c));
            } else if (valor.typeId() == QMetaType::QDate && dataRepresentavel(valor.toDate())) {
                lxw_datetime d = paraExcel(valor.toDate(), QTime(0, 0));
                worksheet_write_datetime(folha, linha, coluna, &d, formatoData);
            } else if (valor.typeId() == QMetaType::QDateTime &&
                       dataRepresentavel(valor.toDateTime().date())) {
                const QDateTime dh = valor.toDateTime();
                lxw_datetime d = paraExcel(dh.date(), dh.time());
                worksheet_write_datetime(folha, linha, coluna, &d, formatoDataHora);
            } else if (valor.typeId() == QMetaType::QTime && valor.toTime().isValid()) {
                // A time alone is the fraction of a day.
                worksheet_write_number(folha, linha, coluna,
                                       valor.toTime().msecsSinceStartOfDay() / 86'400'000.0, formatoHora);
            } else if (valor.typeId() == QMetaType::QDate) {
                worksheet_write_string(
                    folha, linha, coluna,
                    valor.toDate().toString(QStringLiteral("dd/MM/yyyy")).toUtf8().constData(), nullptr);
            } else if (valor.typeId() == QMetaType::QDateTime) {
                const QString texto = valor.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
                worksheet_write_string(folha, linha, coluna, texto.toUtf8().constData(), nullptr);
            } else {
                worksheet_write_string(folha, linha, coluna, valor.toString().toUtf8().constData(), nullptr);
            }
        }
    }

    const lxw_error erro = workbook_close(livro);
    if (erro != LXW_NO_ERROR)
        throw std::runtime_error(std::string("Não foi possível gravar a planilha: ") + lxw_strerror(erro));
}

} // namespace brexa
