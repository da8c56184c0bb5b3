#!/usr/bin/env bash
# The time from starting the program in a fresh tmux pane of COLUMNS x ROWS
# until the pane shows TEXT: the median and the extremes of RUNS runs, the
# pane read every 5 ms. Usage: first_screen_tmux.sh PROGRAM COLUMNS ROWS
# [TEXT [RUNS]]; TEXT is "Olvar Functions" unless given.
set -u
program=$(realpath "$1")
columns=$2 rows=$3 text=${4:-Olvar Functions} runs=${5:-10}
socket=olvar-first-screen-$$
trap 'tmux -L "$socket" kill-server 2>/dev/null' EXIT
times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  tmux -L "$socket" -f /dev/null new-session -d -x "$columns" -y "$rows" -s t \
    "exec env TERM=xterm-256color '$program'"
  until tmux -L "$socket" capture-pane -p -t t 2>/dev/null | grep -qF -- "$text"; do
    sleep 0.005
  done
  times+=($((($(date +%s%N) - start) / 1000000)))
  tmux -L "$socket" kill-server
  sleep 0.2
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "${columns}x${rows} '$text': median ${sorted[$((runs / 2))]} ms (${sorted[0]} to ${sorted[$((runs - 1))]} ms, $runs runs)"
