# Shared by the packaging tests (sourced): checks that an installed Kovra under the prefix $1,
# started with an empty data folder and no KOVRA_CONTINUT, reads the course installed beside it
# and lists the same chapters as the source course $2. Sourcing it also sets SOURCE (the
# repository) and SCRATCH (a folder removed when the script ends).
SOURCE=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT

check_installed_course() {
  local prefix=$1 source_course=$2 data
  data=$(mktemp -d)
  local kovra=(env -u KOVRA_CONTINUT XDG_DATA_HOME="$data" "$prefix/bin/kovra")

  # A missing skill's error names the file it looked for, so it shows which course was read.
  local missing
  missing=$("${kovra[@]}" --invoke citeste_skill '{"nume":"nu-exista"}' 2>&1 || true)
  [[ $missing == "$prefix/share/kovra/continut/profesor/nu-exista.md:"* ]] ||
    fail "the installed program did not read its installed course: $missing"

  local listed expected
  listed=$("${kovra[@]}" --invoke lista_capitole | node -e \
    'let s="";process.stdin.on("data",d=>s+=d).on("end",()=>console.log(JSON.parse(s).map(c=>c.id).join(" ")))')
  expected=$(cd "$source_course" && for f in */capitol.json; do printf '%s ' "${f%/capitol.json}"; done)
  [[ -n $listed && $listed == "${expected% }" ]] ||
    fail "chapters listed from the installed course: '$listed', expected '${expected% }'"
  [[ -f $data/ro.kovra/progres.db ]] || fail "no progress database in the empty data folder"
  rm -rf "$data"
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
