# Sourced first by the end-to-end tests: their options, each "--NAME VALUE".

# read_options NAME... -- ARGUMENT...: sets the variable of each option given, NAME with its
# dashes as underscores (--close-window sets close_window); an option not named, or one
# without its value, ends the script as misused.
read_options() {
  local known=" " name
  while [ "$1" != "--" ]; do
    known+="$1 "
    shift
  done
  shift
  while [ $# -gt 0 ]; do
    name="${1#--}"
    if [ "$name" = "$1" ] || [ $# -lt 2 ] || [[ "$known" != *" $name "* ]]; then
      echo "usage: see the head of $0" >&2
      exit 2
    fi
    printf -v "${name//-/_}" '%s' "$2"
    shift 2
  done
}
