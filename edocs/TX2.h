#pragma once
// The TX2 text the e-document manager takes: name=value lines grouped into blocks. The writer
// is generic: a block's fields are the columns of one row, named as the service's fields, so
// every document type (NF-e, CT-e, NFS-e, coupons) writes through GravaCamposTX2.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace brexa::edocs {

// One row of a tag query as the writer sees it: its columns by position, each with its name and
// its value (a null QVariant for a null column).
class LinhaTX2 {
public:
    virtual ~LinhaTX2() = default;
    virtual int quantidadeColunas() const = 0;
    virtual QString nomeColuna(int i) const = 0;
    virtual QVariant valorColuna(int i) const = 0;
};

// A row held in memory (tests, rows built by hand).
class LinhaTX2Valores : public LinhaTX2 {
public:
    LinhaTX2Valores& coluna(const QString& nome, const QVariant& valor) {
        m_nomes << nome;
        m_valores << valor;
        return *this;
    }
    int quantidadeColunas() const override { return int(m_nomes.size()); }
    QString nomeColuna(int i) const override { return m_nomes.at(i); }
    QVariant valorColuna(int i) const override { return m_valores.at(i); }

private:
    QStringList m_nomes;
    QVariantList m_valores;
};

// A field's value as one line: the text's lines trimmed and joined by single blanks, the whole
// trimmed. Any other character that would end a line on the service's side (vertical tab, form
// feed, NEL, the Unicode line and paragraph separators) is a blank as well, so nothing a clerk
// typed can add a line to the document.
QString ValorCampoTX2(const QString& texto);

// Appends "name=value" for every column of the row except the last (the row's key, which every
// tag query keeps last), skipping null columns; a column of blanks gives "name=". A row of fewer
// than two columns writes nothing.
void GravaCamposTX2(QStringList& tx2, const LinhaTX2& linha);

// The technical responsible's hash of one NF-e: SHA-1 of the CSRT code followed by the 44-digit
// access key, in standard Base64 (28 characters).
QString HashCSRT(const QString& codigoCSRT, const QString& chaveAcesso);

// The TX2 text as sent: the lines joined by CR LF.
QString TextoTX2(const QStringList& linhas);

} // namespace brexa::edocs
