#pragma once
// What the invoice form's own sources share: one-off statements run with their values bound.
#include "db/query.h"

#include <QVariant>

#include <initializer_list>
#include <memory>
#include <utility>

namespace brexa::invoices::detalhe {

using Valores = std::initializer_list<std::pair<const char*, QVariant>>;

// The statement opened on "Data_Base" with each value bound to its parameter.
inline std::unique_ptr<db::Query> abreConsultaNota(const char* texto, Valores valores) {
    auto q = std::make_unique<db::Query>(QStringLiteral("Data_Base"));
    q->setSQL(QString::fromUtf8(texto));
    for (const auto& [nome, valor] : valores)
        q->paramByName(QString::fromLatin1(nome)).setValue(valor);
    q->open();
    return q;
}

// The statement run on "Data_Base" with each value bound to its parameter.
inline void executaComandoNota(const char* texto, Valores valores) {
    db::Query q(QStringLiteral("Data_Base"));
    q.setSQL(QString::fromUtf8(texto));
    for (const auto& [nome, valor] : valores)
        q.paramByName(QString::fromLatin1(nome)).setValue(valor);
    q.execSQL();
}

} // namespace brexa::invoices::detalhe
