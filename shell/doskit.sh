# Shell functions for the doskit DOS tools (bash and zsh): a change of
# directory that a program leaves behind (HUNT's G, a batch file's cd) reaches
# this shell. Load with:  . /path/to/doskit/shell/doskit.sh
# The programs are found in $DOSKIT_BIN when it is set, else on PATH.

__doskit_run() {
  local __doskit_name=$1 __doskit_program __doskit_cdfile __doskit_folder __doskit_status
  shift
  __doskit_program=$__doskit_name
  if [ -n "${DOSKIT_BIN:-}" ]; then
    __doskit_program=$DOSKIT_BIN/$__doskit_program
  else
    __doskit_program=$(command -v "$__doskit_program") || {
      printf '%s: command not found\n' "$__doskit_name" >&2
      return 127
    }
  fi
  __doskit_cdfile=$(mktemp "${TMPDIR:-/tmp}/doskit-cd.XXXXXX") || return 1
  DOSKIT_CDFILE=$__doskit_cdfile "$__doskit_program" "$@"
  __doskit_status=$?
  if [ -s "$__doskit_cdfile" ]; then
    IFS= read -r __doskit_folder <"$__doskit_cdfile"
    if [ -n "$__doskit_folder" ] && [ -d "$__doskit_folder" ]; then
      cd -- "$__doskit_folder" || :
    fi
  fi
  rm -f -- "$__doskit_cdfile"
  return $__doskit_status
}

sans() { __doskit_run sans "$@"; }
hunt() { __doskit_run hunt "$@"; }
timekeep() { __doskit_run timekeep "$@"; }
waymarks() { __doskit_run waymarks "$@"; }
runbat() { __doskit_run runbat "$@"; }
