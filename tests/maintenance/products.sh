# Sourced by the maintenance drivers after their own helpers: the pieces
# their test products share. Each uses $work, $pack, $engine, $vek, $fixture
# and $title as the driver set them.

# product_header PRODUCT REVISION BUILD-MODE [DEFAULT-LANGUAGE]: the
# [product] section of a test product titled $title; given a default
# language, the setup asks for its language first.
product_header() {
  printf '%s\n' '[product]' "product-code = $1" "title = $title" 'publisher = Oldavo' \
    'version = 1.0.0' "build-mode = $3" "revision-code = $2"
  [ -z "${4:-}" ] || printf '%s\n' 'language-prompt = TRUE' "default-language = $4"
  echo
}

# product_files: the progress page and the application file in $work.
product_files() {
  mkdir -p "$work/dialogs" "$work/files" "$work/res"
  cp "$fixture" "$work/dialogs/progress.dfm"
  cp "$fixture.vekf" "$work/dialogs/progress.dfm.vekf"
  echo "application" >"$work/files/app.txt"
}

# greeting_tables: GREETING in German and French, for a package offering
# both, in $work/res.
greeting_tables() {
  printf '%s\n' "title = $title" 'languages = German | French' \
    '[variable GREETING]' 'original = Hello' 'German = Hallo' 'French = Bonjour' \
    >"$work/greeting.trs"
  "$pack" translations "$work/greeting.trs" "$work/res" >/dev/null ||
    { echo "brennic-pack translations failed"; exit 1; }
}

# pack_product FOLDER [PACK-OPTIONS...]: FOLDER/setup/setup.exe from
# FOLDER/product.src, with the progress page and an embedded cabinet.
pack_product() {
  local folder=$1
  shift
  (cd "$folder" && "$pack" package product.src --engine "$engine" --out "$folder/setup" \
    --vek "$vek" --dialogs "$work/dialogs" --authored-msi cabinet "$@" >/dev/null \
    2>"$work/pack.log") || { echo "brennic-pack: $(cat "$work/pack.log")"; exit 1; }
}

# greeting_product PRODUCT REVISION [LINES...]: $work/setup/setup.exe of a
# package offering German and French (German its default) with the language
# prompt on. After LINES its script installs app.txt, or removes the product
# when REMOVE=TRUE, and writes the outcome, MAINTENANCE, LANGUAGE and the
# translated GREETING into $OUT.
greeting_product() {
  local product=$1 revision=$2
  shift 2
  greeting_tables
  {
    product_header "$product" "$revision" 2 German
    printf '%s\n' '[script]' 'Set Variable | REMOVE | FALSE'
    [ $# -eq 0 ] || printf '%s\n' "$@"
    cat <<'SOURCE'
Set Variable | RESULT |
Localization Variable | GREETING | Hello
Display Dialog | progress | | TRUE |  | TRUE | FALSE
If | REMOVE | 0 | TRUE | FALSE
Apply Changes | progress | RESULT | FALSE | TRUE
GoTo Label | done
End
@header=1A Install Files | OFFLINE | files\app.txt | $TARGETDIR$
Apply Changes | progress | RESULT | TRUE | FALSE
Label | done
Write to Text File | $OUT$ | $RESULT$ $MAINTENANCE$ $LANGUAGE$ $GREETING$ | FALSE
SOURCE
  } >"$work/product.src"
  pack_product "$work" --res-folder "$work/res"
}
