# The NFS-e road's fake: a fake e-document manager of its own whose NFS-e service keeps its
# documents in the database "edocnfse" of the private cluster (the town returns no key, so the
# clerk types it); the demo's service company and the key dialog's setting point at them.
# Sourced by scripts/demo with $top, $build and the `pids` array.
"$top/scripts/db" psql -d postgres -tA -c "SELECT 1 FROM pg_database WHERE datname = 'edocnfse'" | grep -q 1 ||
  "$top/scripts/db" psql -d postgres -c "CREATE DATABASE edocnfse OWNER operador"
nfse_conn="host=$PGHOST port=$PGPORT dbname=edocnfse user=operador"
mkdir -p "$top/.run"
rm -f "$top/.run/fake-nfse.port"
"$build/fakes/fake-edoc-manager" --port 0 --port-file "$top/.run/fake-nfse.port" --nfse-db "$nfse_conn" \
  --script "$top/fakes/demo-nfse.json" \
  --nfse-rejeita >"$top/.run/fake-nfse.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$top/.run/fake-nfse.port" ] && break; sleep 0.1; done
if [ -s "$top/.run/fake-nfse.port" ]; then
  "$top/scripts/db" psql -d brexa_demo -c \
    "UPDATE brexa_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = $(cat "$top/.run/fake-nfse.port") WHERE codigo_empresa = 3"
  for ini in "$build/host/notasentrada.ini" "$build/host/demo/notasentrada.ini"; do
    [ -d "$(dirname "$ini")" ] || continue
    python3 - "$ini" "$nfse_conn" "$build/host/notasentrada.ini" <<'PY'
import os, re, sys
arquivo, conexao, base = sys.argv[1:4]
texto = open(arquivo).read() if os.path.exists(arquivo) else (open(base).read() if os.path.exists(base) else "")
texto = re.sub(r"\n?\[EdocNFSe\][^\[]*", "\n", texto).rstrip("\n") + "\n"
texto += "\n[EdocNFSe]\nConexao=%s\n" % conexao
open(arquivo, "w").write(texto)
PY
  done
  echo "demo: fake NFS-e service on port $(cat "$top/.run/fake-nfse.port") (log in .run/fake-nfse.log)"
else
  echo "demo: the fake NFS-e service did not start (see .run/fake-nfse.log)" >&2
fi
