/*
 * Grants every POST to the nfe, nfse or cte voiding route without checking its fields. The answer
 * is "protocol|102|" followed by the current local time and the range read from the form body.
 */
#include "FakeManagerEdocInutilizacao.h"

#include "FakeManagerEdoc.h"
#include "NFeFake.h"

#include <QDateTime>

namespace brexa::fakes {

bool TrataInutilizacao(const RequisicaoRegistrada& r, QByteArray* resposta) {
    static const QList<QByteArray> caminhos = {"/ManagerAPIWeb/nfe/inutiliza", "/ManagerAPIWeb/nfse/inutiliza",
                                               "/ManagerAPIWeb/cte/inutiliza"};
    if (r.metodo != "POST" || !caminhos.contains(r.caminho)) return false;
    // Being static, the protocol grows by one per grant across every server in the process and all
    // three routes: the first grant answers 135000000000001, the next 135000000000002.
    static qint64 proximo = 135000000000001LL;
    const auto campos = CamposFormulario(r.corpo);
    // CT-e voidings name their range CTIni/CTFin; the others use NFIni/NFFin.
    const bool cte = r.caminho.contains("/cte/");
    const QString inicial = CampoFormulario(campos, cte ? QStringLiteral("CTIni") : QStringLiteral("NFIni"));
    const QString final_ = CampoFormulario(campos, cte ? QStringLiteral("CTFin") : QStringLiteral("NFFin"));
    const QString agora = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    *resposta = (QString::number(proximo++) + QStringLiteral("|102|Inutilizacao de numero homologado,") + agora +
                 QStringLiteral(",Faixa ") + inicial + QStringLiteral(" a ") + final_ +
                 QStringLiteral(" inutilizada"))
                    .toUtf8();
    return true;
}

} // namespace brexa::fakes
