# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# One clean-up on exit for every script: whatever a script starts or makes, it registers the
# undoing of at once, and all of it runs when the script ends, however it ends (an error, an
# interrupt, a normal end), the last registered first. Source this file, then:
#   on_exit COMMAND [ARG...]           runs COMMAND ARG... at exit; arguments may hold spaces;
#                                      its failure is ignored and the others still run
#   on_exit_checked COMMAND [ARG...]   the same, but its failure fails a script that would
#                                      otherwise succeed (something could not be undone)
#   program=PID; on_exit stop_program  the program under test, if one runs, is ended at exit

_on_exit_steps=()

_run_on_exit_steps() {
  local status=$? i checked step
  set +e
  for ((i = ${#_on_exit_steps[@]} - 1; i >= 0; i--)); do
    checked=${_on_exit_steps[i]%% *}
    step=${_on_exit_steps[i]#* }
    if ! eval "$step" && [[ $checked == 1 && $status -eq 0 ]]; then
      status=1
    fi
  done
  _on_exit_steps=()
  exit "$status"
}

_register_on_exit() {
  local checked=$1 step
  shift
  printf -v step '%q ' "$@"
  _on_exit_steps+=("$checked $step")
  trap _run_on_exit_steps EXIT
  # An interrupt ends the script through its EXIT trap, with the shell's usual status.
  trap 'exit 130' INT
  trap 'exit 143' TERM
}

on_exit() { _register_on_exit 0 "$@"; }
on_exit_checked() { _register_on_exit 1 "$@"; }

program=
# shellcheck disable=SC2317  # run at exit
stop_program() { [[ -z $program ]] || kill "$program" 2>/dev/null || true; }
