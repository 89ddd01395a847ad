#!/usr/bin/env bash
# Checks the dynamic symbol table of the shared library: only the public
# interface may be exported.
#   - plain C names: the flat interface and the message-handler registration,
#     and the data functions must all be there;
#   - C++ names: their outermost scope and every scope named in them must be
#     declared in the public headers (classes, structs, enums, namespaces,
#     TAVO_API functions); instantiations of the standard library are allowed
#     when every capitalised name in them is public too.
# Usage: check_exports.sh <libTavoCalcAPI.so> <include/TavoCalcAPI>
set -euo pipefail

lib=$1
include_dir=$2
NM=${NM:-nm}
CXXFILT=${CXXFILT:-c++filt}

# Plain C names that may be exported.
flat_names=(
  SetShipData GetShipData GetShipDataW ResetAll AddBayData GetBayData GetBayDataW
  ReleaseShipData ReleaseBayData SetStackData GetStackData GetStackDataW
  SetLashData GetLashData GetLashDataW GetOutput GetOutputW
  CreateStack AdjustZposOfStack ApplyLashing ApplyWindEffect Solve SolveShip
  TavoSetMessageHandler TavoMessageBay TavoGetVersion
)
# Of those, the ones that must be exported.
required_names=(
  SetShipData GetShipData GetShipDataW ResetAll AddBayData GetBayData GetBayDataW
  ReleaseShipData ReleaseBayData SetStackData GetStackData GetStackDataW
  SetLashData GetLashData GetLashDataW GetOutput GetOutputW TavoSetMessageHandler TavoGetVersion
  SolveShip TavoMessageBay
)
# Names the linker itself defines.
linker_names=(_init _fini _edata _end __bss_start)

# Scopes of the standard library and of the compiler's runtime.
# (exception_ptr: its members are emitted out of line in unoptimised builds.)
std_scopes=" std __cxx11 __gnu_cxx __detail __ops __debug chrono __cxxabiv1 exception_ptr "

# Names declared by the public headers.
public=" $(
  cat "$include_dir"/*.h |
    sed -e 's://.*$::' |
    grep -oE '\b(class|struct|union|namespace|enum( class| struct)?)[[:space:]]+(TAVO_API[[:space:]]+)?[A-Za-z_][A-Za-z0-9_]*' |
    awk '{print $NF}'
  cat "$include_dir"/*.h |
    sed -e 's://.*$::' |
    grep -E 'TAVO_API' | grep -oE '[A-Za-z_][A-Za-z0-9_]*[[:space:]]*\(' | sed -E 's/[[:space:]]*\($//' |
    grep -vE '^(TAVO_API|__attribute__|visibility|__declspec|dllexport|dllimport)$'
) "
public=$(echo "$public" | tr '\n' ' ')
public=" $public "

is_in() {  # word list
  [[ "$2" == *" $1 "* ]]
}

# The outermost scope (or the name, when unscoped) of a mangled symbol:
# "std" for the standard library, "operator" for a free operator.
outermost() {
  local m=${1#_Z}
  while :; do
    case $m in
      TV* | TT* | TI* | TS* | GV* | GR* | TH* | TW*) m=${m:2} ;;
      Th*) [[ $m =~ ^Thn?[0-9]+_(.*)$ ]] && m=${BASH_REMATCH[1]} || break ;;
      Tv*) [[ $m =~ ^Tvn?[0-9]+_n?[0-9]+_(.*)$ ]] && m=${BASH_REMATCH[1]} || break ;;
      Z*) m=${m:1} ;;  # a local entity: the function it belongs to
      L*) m=${m:1} ;;  # internal linkage
      N*) [[ $m =~ ^N[rVK]*[RO]?(.*)$ ]] && m=${BASH_REMATCH[1]} ;&
      *) break ;;
    esac
  done
  if [[ $m == St* || $m =~ ^S[absiod] ]]; then
    echo std
  elif [[ $m =~ ^([0-9]+)(.*)$ ]]; then
    echo "${BASH_REMATCH[2]:0:${BASH_REMATCH[1]}}"
  elif [[ $m =~ ^[a-z][a-z] ]]; then
    echo operator
  else
    echo "?$m"
  fi
}

failures=0
fail() {
  echo "not allowed: $*" >&2
  failures=$((failures + 1))
}

# AddressSanitizer adds an ODR indicator "__odr_asan.<name>" for each exported
# global variable; it stands for that variable.
mapfile -t symbols < <("$NM" -D --defined-only "$lib" | awk 'NF >= 3 {print $3}' |
  sed -e 's/@.*$//' -e 's/^__odr_asan[.]//' | sort -u)
if [[ ${#symbols[@]} -eq 0 ]]; then
  echo "no exported symbols found in $lib" >&2
  exit 1
fi

mapfile -t demangled_all < <(printf '%s\n' "${symbols[@]}" | "$CXXFILT")

plain=" "
for i in "${!symbols[@]}"; do
  sym=${symbols[$i]}
  if [[ $sym != _Z* ]]; then
    plain+="$sym "
    if ! is_in "$sym" " ${flat_names[*]} ${linker_names[*]} "; then
      fail "$sym (a plain C name that is not part of the flat interface)"
    fi
    continue
  fi
  demangled=${demangled_all[$i]}
  name=$demangled
  if [[ $name == *"(anonymous namespace)"* ]]; then
    fail "$demangled (anonymous namespace)"
    continue
  fi
  top=$(outermost "$sym")
  ok=1
  if is_in "$top" "$std_scopes"; then
    # A standard-library instantiation: every capitalised name in it must be
    # public (the standard library's own names are lower case or reserved).
    rest=$name
    while [[ $rest =~ (^|[^A-Za-z0-9_])([A-Z][A-Za-z0-9_]*)(.*)$ ]]; do
      word=${BASH_REMATCH[2]}
      rest=${BASH_REMATCH[3]}
      if ! is_in "$word" "$public"; then
        fail "$demangled (instantiated for $word)"
        ok=0
        break
      fi
    done
  elif [[ $top != operator ]] && ! is_in "$top" "$public"; then
    fail "$demangled ($top is not declared in the public headers)"
    ok=0
  fi
  if [[ $ok -eq 1 ]]; then
    rest=$name
    while [[ $rest =~ ([A-Za-z_][A-Za-z0-9_]*)::(.*)$ ]]; do
      scope=${BASH_REMATCH[1]}
      rest=${BASH_REMATCH[2]}
      if [[ $top == std && $scope == _* ]]; then
        continue  # a reserved name: the standard library's own
      fi
      if ! is_in "$scope" "$public" && ! is_in "$scope" "$std_scopes"; then
        fail "$demangled (scope $scope is not public)"
        break
      fi
    done
  fi
done

for name in "${required_names[@]}"; do
  if ! is_in "$name" "$plain"; then
    echo "missing: $name is not exported under its plain C name" >&2
    failures=$((failures + 1))
  fi
done

if [[ $failures -ne 0 ]]; then
  echo "$failures problems in the exported symbols of $lib" >&2
  exit 1
fi
echo "exported symbols of $lib: ${#symbols[@]}, all public"
