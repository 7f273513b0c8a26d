#!/usr/bin/env bash
# Makes a release key of the tests' own and the player's product file built with it and the test site:
#   keyed_product.sh PRODUCT_SOURCE KEY_FILE CPP_FILE SITE CONTACT_PAGE SHOP_PAGE
# The private half stays beside the build, for the update checks to sign with.
set -euo pipefail
source=$1 key_file=$2 cpp=$3
openssl genpkey -algorithm ed25519 -out "$key_file.new" 2>/dev/null
key=$(openssl pkey -in "$key_file.new" -pubout -outform DER | tail -c 32 | od -An -tx1 -v | tr -d ' \n')
printf '#define ZOV_SITE "%s"\n#define ZOV_RELEASE_KEY "%s"\n#define ZOV_CONTACT_PAGE "%s"\n#define ZOV_SHOP_PAGE "%s"\n#include "%s"\n' \
  "$4" "$key" "$5" "$6" "$source" >"$cpp.new"
mv "$key_file.new" "$key_file"
mv "$cpp.new" "$cpp"
