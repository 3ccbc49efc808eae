#pragma once
// The voiding side of the fake e-document manager: "/ManagerAPIWeb/nfe/inutiliza" and its nfse
// and cte twins grant the range asked for with a new protocol, answering as the manager does
// (protocol first, "|"-separated fields, status "|102|"). Scripted rules come first, so a test
// or the demo script can answer a rejection, an exception or a dropped connection instead.
#include <QByteArray>

namespace brexa::fakes {

struct RequisicaoRegistrada;

// True when the request is a voiding; `resposta` then holds the grant.
bool TrataInutilizacao(const RequisicaoRegistrada& requisicao, QByteArray* resposta);

} // namespace brexa::fakes
