#pragma once

// The homologation key of a bank account's slip configuration: 58 fields of the slip row and
// the parameters joined by "|", recorded encoded while the account is under homologation and
// compared field by field once it is homologated. Divergences are kept per title and account,
// so the checks of several stations neither see nor remove each other's rows.

#include <QList>
#include <QString>
#include <QStringList>

#include <QVariant>

#include <functional>
#include <optional>

namespace brexa::db {
class DataSet;
}

namespace brexa::bankslips {

// A column of the slip row (or of the parameters) as its text; raises when there is none.
using LeitorCampoChave = std::function<QString(const QString& coluna)>;

struct OrigemChaveHomologacao {
    LeitorCampoChave LinhaBoleto;            // the slip row
    QString ImprimeComprovanteEntrega;       // of the financial parameters
    QString DescontoAbatimentoBoleto;        // of the sales parameters
    QString Observacao, PostoAgencia;
    QString DadosAgencia;                    // six agency values already joined by "|"
};

// The 58 labels, in key order.
const QStringList& RotulosChaveHomologacao();
QString MontaChaveHomologacao(const OrigemChaveHomologacao& origem);

struct DivergenciaHomologacao {
    QString Campo, ValorAntigo, ValorNovo;
    friend bool operator==(const DivergenciaHomologacao&, const DivergenciaHomologacao&) = default;
};

// The recorded (decoded) and the current key: one row for a different number of fields,
// else one per position whose texts differ.
QList<DivergenciaHomologacao> ComparaChavesHomologacao(const QString& gravada, const QString& atual);
inline const char* RotuloQuantidadeChave = "ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE";

// The check of one title's slip row (`linha` positioned on it) on "Data_Base". Records the key
// of an account under homologation (warning the clerk) or writes the divergences of a
// homologated one under the title and account. Returns whether this check found divergences.
// The homologation row of the title's account and collection kind, read with the clearing of
// the title's divergences of an earlier check (SqlLeHomologacaoBoleto).
struct HomologacaoLida {
    bool existe = false;
    QVariant id;
    QString homologado, chave, versao;
};
// The clearing and the read as one statement, parameters :TITULO, :ESPECIE and :CONTA (the
// account the check is made for). Alone it gives the row or none; a caller may read its own
// `colunas` from its own `de` (a FROM list), then the row is joined to it, null when there is
// none, and `onde` filters.
QString SqlLeHomologacaoBoleto(const QString& colunas = QString(), const QString& de = QString(),
                               const QString& onde = QString());
// The row as the statement above gave it.
HomologacaoLida HomologacaoDe(const db::DataSet& lido);

struct VerificacaoHomologacao {
    const db::DataSet* LinhaBoleto = nullptr;
    const db::DataSet* ParametrosFinanceiro = nullptr;
    const db::DataSet* Parametros = nullptr;
    QString Observacao, PostoAgencia, DadosAgencia;
    // Already read (and the title's earlier divergences cleared) with the draw of its number;
    // without it the check reads it.
    std::optional<HomologacaoLida> Lida;
};
bool VerificaChaveHomologacaoBoleto(const VerificacaoHomologacao& v);
// Whether the check of this title and account left divergences.
bool ExistemDivergenciasHomologacao(double sequencialTitulo, double sequencialConta);
// The divergence report of this title and account through the report viewer.
void ImprimeDivergenciaHomologacao(double sequencialTitulo, double sequencialConta);

} // namespace brexa::bankslips
